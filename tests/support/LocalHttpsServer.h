#pragma once
// Runs tests/support/https_test_server.py for the life of the object: HTTPS on 127.0.0.1 with a
// certificate of its own (caFile() for the client to trust). The server also stops by itself when
// this process ends, since its stdin closes.
#include <filesystem>
#include <string>
#include <vector>

namespace hm::test {

class LocalHttpsServer {
 public:
  explicit LocalHttpsServer(std::filesystem::path folder);
  // Another server script of tests/support/ with its own arguments after the folder.
  LocalHttpsServer(std::filesystem::path folder, const std::string& script, std::vector<std::string> args);
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  bool ok() const { return port_ > 0; }
  int port() const { return port_; }
  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  std::string caFile() const { return (folder_ / "cert.pem").string(); }

 private:
  std::filesystem::path folder_;
  int pid_ = -1;
  int stdinFd_ = -1;
  int port_ = 0;
};

}  // namespace hm::test
