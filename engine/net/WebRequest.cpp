/*
 * Holds a request's state from creation to its end, and builds form bodies for posts. A request is
 * made by Get or Post, given its headers, sent once, and then ended by either Finish or Abort;
 * whichever comes first wins and the later one does nothing.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/net/NetSystem.h"

namespace hm {
namespace {

// A line break would start a new header line, and a zero byte would cut the text where it is
// passed on as a C string.
bool IsHeaderSafe(const std::string& text) {
  return std::ranges::none_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool IsTokenName(const std::string& name) {
  return !name.empty() && IsHeaderSafe(name) &&
         std::ranges::none_of(name, [](char c) { return c == ':' || c == ' ' || c == '\t'; });
}

void Append(std::vector<std::uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
  // The constructor is private, which rules out make_shared.
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), WebMethod::Get));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body, std::string contentType) {
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), WebMethod::Post));
  request->body_ = std::move(body);
  request->SetRequestHeader("Content-Type", std::move(contentType));
  return request;
}

bool WebRequest::SetRequestHeader(std::string name, std::string value) {
  if (!IsTokenName(name) || !IsHeaderSafe(value)) return false;
  // Header names ignore case, so setting "content-type" after Post replaces the value of
  // "Content-Type" rather than adding a second header; the first spelling stays.
  auto same = [&](const WebHeader& h) {
    return std::ranges::equal(h.name, name, [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
  };
  if (auto it = std::ranges::find_if(headers_, same); it != headers_.end()) {
    it->value = std::move(value);
  } else {
    headers_.push_back({std::move(name), std::move(value)});
  }
  return true;
}

void WebRequest::Send(NetSystem& net) {
  if (sent_) return;
  sent_ = true;
  net_ = &net;
  // The net system keeps the request alive while it is in flight.
  net.Start(shared_from_this());
}

void WebRequest::Abort() {
  // `aborted_` is set before Cancel, so a Finish already on its way is ignored.
  if (done_ || aborted_) return;
  aborted_ = true;
  if (net_ != nullptr) net_->Cancel(*this);
}

void WebRequest::LoseNet() {
  net_ = nullptr;
  if (!done_) aborted_ = true;
}

void WebRequest::Finish(long status, std::vector<std::uint8_t> reply, std::string error) {
  // A transport may still hold a request that another callback has just aborted; this makes its
  // Finish harmless.
  if (done_ || aborted_) return;
  done_ = true;
  status_ = status;
  reply_ = std::move(reply);
  // A transport error keeps its own text. A 404 becomes "HTTP 404", with the reply body still
  // readable.
  if (error.empty() && status >= 400) error = "HTTP " + std::to_string(status);
  error_ = std::move(error);
  if (onComplete) {
    auto callback = std::move(onComplete);  // once only, and no cycle through a captured pointer
    callback(*this);
  }
}

void WebForm::AddField(std::string name, std::string value) {
  // No file name marks a text field: Encode then writes neither a filename nor a Content-Type for
  // it.
  parts_.push_back({std::move(name), std::vector<std::uint8_t>(value.begin(), value.end()), std::nullopt, {}});
}

void WebForm::AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName, std::string mimeType) {
  parts_.push_back({std::move(name), std::move(data), std::move(fileName), std::move(mimeType)});
}

std::pair<std::vector<std::uint8_t>, std::string> WebForm::Encode() const {
  std::string boundary = "hmform";
  std::uint32_t seed = 0x9E3779B9u;
  auto clashes = [&] {
    return std::ranges::any_of(parts_, [&](const Part& p) {
      return std::ranges::search(p.data, boundary).begin() != p.data.end();
    });
  };
  // Tries numbered boundaries until none of the parts' data contains the candidate. The seed is
  // fixed, so the same parts give the same body each time.
  do {
    seed = seed * 1664525u + 1013904223u;
    boundary = "hmform" + std::to_string(seed);
  } while (clashes());

  std::vector<std::uint8_t> body;
  for (const Part& p : parts_) {
    // Each part is a boundary line, its headers, a blank line, the raw data and a line break; that
    // last break belongs to the next boundary, not to the data.
    Append(body, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + p.name + "\"");
    if (p.fileName) Append(body, "; filename=\"" + *p.fileName + "\"\r\nContent-Type: " + p.mimeType);
    Append(body, "\r\n\r\n");
    body.insert(body.end(), p.data.begin(), p.data.end());
    Append(body, "\r\n");
  }
  // The two dashes after the boundary end the form; a form without parts consists of this line
  // alone.
  Append(body, "--" + boundary + "--\r\n");
  return {std::move(body), "multipart/form-data; boundary=" + boundary};
}

}  // namespace hm
