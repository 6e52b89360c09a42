#pragma once
// Two writers to local storage: a log file in the data folder and one preferences key.
#include <string>
#include <string_view>

namespace HUtil {

// Writes `logs` to <data folder>/<filename>.txt, replacing an earlier file, and returns that path
// ("/" between folder and name). The name must be a plain file name: empty text (and an error line)
// for one that is absolute or holds "/", "\" or "..", and when the file cannot be written.
std::string SaveLogs(std::string_view filename, std::string_view logs);
// Sets the text under the key in the current preferences store, without saving the store.
void SaveSingleKeyToLocal(std::string_view key, std::string_view value);

}  // namespace HUtil
