/*
 * Starts a Python server script as a child process and learns its port from the first line it
 * prints. Two pipes join the processes: one becomes the child's stdin and stays open until the
 * destructor, the other carries the port back and is closed once read. A failed pipe or spawn
 * leaves port_ at 0, so ok() returns false.
 */
#include "LocalHttpsServer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "BuildPaths.h"

extern char** environ;

namespace hm::test {

LocalHttpsServer::LocalHttpsServer(std::filesystem::path folder)
    : LocalHttpsServer(std::move(folder), "https_test_server.py", {}) {}

LocalHttpsServer::LocalHttpsServer(std::filesystem::path folder, const std::string& scriptName,
                                   std::vector<std::string> args)
    : folder_(std::move(folder)) {
  const std::string script = std::string(HM_SOURCE_CONTENT_DIR) + "/../tests/support/" + scriptName;
  int toChild[2];
  int fromChild[2];
  if (pipe(toChild) != 0) return;
  if (pipe(fromChild) != 0) {
    close(toChild[0]);
    close(toChild[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  // The child must not hold the write end of its own stdin pipe, or closing stdinFd_ would never
  // give it end of file.
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  std::string folderText = folder_.string();
  std::vector<char*> argv = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()), folderText.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  // Once the parent's write end is gone, a child that exits without printing gives fgets end of
  // file rather than an endless wait.
  close(fromChild[1]);
  stdinFd_ = toChild[1];
  if (rc != 0) {
    close(fromChild[0]);
    return;
  }
  pid_ = pid;
  FILE* out = fdopen(fromChild[0], "r");
  char line[64] = {};
  // "PORT 8443" sets port_ to 8443; a line of another form leaves it 0.
  if (out != nullptr && std::fgets(line, sizeof line, out) != nullptr) std::sscanf(line, "PORT %d", &port_);
  if (out != nullptr) std::fclose(out);
}

LocalHttpsServer::~LocalHttpsServer() {
  // Must come before waitpid, which would otherwise wait on a server still waiting for its stdin
  // to end.
  if (stdinFd_ >= 0) close(stdinFd_);  // the server's signal to stop
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

}  // namespace hm::test
