#pragma once
// One HTTP request, sent through a NetSystem and finished by it during a frame. Nothing blocks: a
// routine waits with WaitUntil([&] { return request->isDone(); }), or onComplete runs when it ends.
// An aborted request never calls back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hm {

class NetSystem;

enum class WebMethod { Get, Post };

struct WebHeader {
  std::string name;
  std::string value;
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  static std::shared_ptr<WebRequest> Get(std::string url);
  static std::shared_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body,
                                          std::string contentType = "application/octet-stream");

  // False (and nothing set) for names or values that could split the header block.
  bool SetRequestHeader(std::string name, std::string value);
  // Total time limit in real seconds for this request alone; the net system's setting otherwise.
  void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }

  // Hands the request to the net system; the result arrives in a later frame.
  void Send(NetSystem& net);
  // Stops it; no result and no callback follow.
  void Abort();

  std::function<void(WebRequest&)> onComplete;

  const std::string& url() const { return url_; }
  WebMethod method() const { return method_; }
  const std::vector<std::uint8_t>& body() const { return body_; }
  const std::vector<WebHeader>& headers() const { return headers_; }
  std::optional<double> timeoutSeconds() const { return timeoutSeconds_; }

  bool isSent() const { return sent_; }
  bool isDone() const { return done_; }
  bool isAborted() const { return aborted_; }
  // Done without a transport error and with a 2xx status.
  bool succeeded() const { return done_ && error_.empty(); }
  long responseCode() const { return status_; }  // 0 when no reply came
  const std::string& error() const { return error_; }  // empty on success
  const std::vector<std::uint8_t>& bytes() const { return reply_; }
  std::string text() const { return std::string(reply_.begin(), reply_.end()); }

  // For transports: the end of the request. A status of 400 or more is an error of its own.
  void Finish(long status, std::vector<std::uint8_t> reply, std::string error);

 private:
  friend class NetSystem;
  // Its net system is going away: unfinished, it ends as aborted, and nothing reaches that system.
  void LoseNet();
  WebRequest(std::string url, WebMethod method) : url_(std::move(url)), method_(method) {}

  std::string url_;
  WebMethod method_;
  std::vector<std::uint8_t> body_;
  std::vector<WebHeader> headers_;
  std::optional<double> timeoutSeconds_;
  NetSystem* net_ = nullptr;
  bool sent_ = false;
  bool done_ = false;
  bool aborted_ = false;
  long status_ = 0;
  std::string error_;
  std::vector<std::uint8_t> reply_;
};

// A multipart form body: text fields and binary file fields.
class WebForm {
 public:
  void AddField(std::string name, std::string value);
  void AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                     std::string mimeType = "application/octet-stream");
  // The encoded body and its Content-Type (with the boundary); the boundary never occurs in a part.
  std::pair<std::vector<std::uint8_t>, std::string> Encode() const;

 private:
  struct Part {
    std::string name;
    std::vector<std::uint8_t> data;
    std::optional<std::string> fileName;
    std::string mimeType;
  };
  std::vector<Part> parts_;
};

}  // namespace hm
