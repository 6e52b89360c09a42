// Web requests through the scripted transport: one result each, none after an abort.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"

namespace {

using namespace hm;

// Checks the life of a web request without a network. The fixture builds a NetSystem over a
// FakeTransport and keeps a reference to that transport, so a test can script a reply for a URL,
// send the request and then advance it one poll at a time. Polls stand for frames, which makes
// delays exact and repeatable. The tests watch when a request becomes done, how often its callback
// runs, and what abort or the loss of the net system does to it. The transport also records what
// reached it.
struct FakeNet : testing::Test {
  FakeNet() : net(std::make_unique<FakeTransport>()), fake(static_cast<FakeTransport&>(net.transport())) {}
  void Polls(int n) {
    for (int i = 0; i < n; ++i) net.Poll();
  }
  // Must stay declared before fake: members are initialised in order of declaration, and fake is
  // taken from net.transport().
  NetSystem net;
  FakeTransport& fake;
};

// One scripted reply and the result the request must show for it.
struct Case {
  const char* name;
  FakeReply reply;
  bool succeeded;
  long status;
  const char* text;
};

TEST_F(FakeNet, EachScriptedReplyGivesOneResult) {
  const Case cases[] = {
      {"ok", FakeTransport::Text("hello", 200), true, 200, "hello"},
      {"missing", FakeTransport::Text("gone", 404), false, 404, "gone"},
      {"server", FakeTransport::Text("", 500), false, 500, ""},
      {"transport", FakeReply{0, {}, "could not resolve host", 0, false}, false, 0, ""},
      {"delayed", FakeReply{200, {'a'}, {}, 3, false}, true, 200, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own URL, since the scripted replies stay in the one transport the loop
    // shares.
    const std::string url = std::string("http://h/") + c.name;
    fake.SetReply(url, c.reply);
    auto request = WebRequest::Get(url);
    int calls = 0;
    request->onComplete = [&](WebRequest&) { ++calls; };
    request->Send(net);
    EXPECT_FALSE(request->isDone());  // never during Send
    // A delay of n frames means still pending after n polls: the delayed case is polled 3 times
    // here and has to finish in the polls that follow.
    Polls(c.reply.delayFrames);
    EXPECT_EQ(request->isDone(), false);
    // More polls than needed, so that a second callback for the same reply would show up in the
    // count.
    Polls(5);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->succeeded(), c.succeeded);
    // The error is empty exactly when the request succeeded, so 404 and 500 carry one although a
    // reply came back.
    EXPECT_EQ(request->error().empty(), c.succeeded);
    EXPECT_EQ(request->responseCode(), c.status);
    EXPECT_EQ(request->text(), c.text);
  }
  EXPECT_EQ(net.InFlight(), 0u);
}

TEST_F(FakeNet, NeverFinishingStaysInFlightAndAbortEndsItSilently) {
  // The last field, when true, keeps the reply from ever arriving.
  fake.SetReply("http://h/hang", FakeReply{200, {}, {}, 0, true});
  fake.SetReply("http://h/slow", FakeReply{200, {}, {}, 2, false});
  auto hang = WebRequest::Get("http://h/hang");
  auto slow = WebRequest::Get("http://h/slow");
  int calls = 0;
  hang->onComplete = [&](WebRequest&) { ++calls; };
  slow->onComplete = [&](WebRequest&) { ++calls; };
  hang->Send(net);
  slow->Send(net);
  Polls(50);
  EXPECT_FALSE(hang->isDone());
  // The one call is from slow, whose 2-frame delay is long over after 50 polls.
  EXPECT_EQ(calls, 1);
  hang->Abort();
  Polls(5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(hang->isAborted());
  // Aborted and done are separate ends: an aborted request never reports itself done.
  EXPECT_FALSE(hang->isDone());
  EXPECT_EQ(net.InFlight(), 0u);

  // Aborted while its reply is due in the same poll, by another request's callback.
  fake.SetReply("http://h/a", FakeTransport::Text("a"));
  fake.SetReply("http://h/b", FakeTransport::Text("b"));
  auto a = WebRequest::Get("http://h/a");
  auto b = WebRequest::Get("http://h/b");
  // This works because a is sent first and handled first; b must be checked for an abort again
  // just before its own result is delivered.
  a->onComplete = [&](WebRequest&) { b->Abort(); };
  b->onComplete = [&](WebRequest&) { ADD_FAILURE() << "aborted request called back"; };
  a->Send(net);
  b->Send(net);
  Polls(2);
  EXPECT_TRUE(a->isDone());
  EXPECT_FALSE(b->isDone());
}

// A request still in flight when its net system goes (the game quitting while a server hangs) ends
// as aborted, and aborting it afterwards reaches nothing.
TEST(NetSystemGone, ARequestInFlightEndsAbortedAndCanStillBeAborted) {
  // Both requests are made outside the block so that they outlive the net system they are sent
  // through.
  auto hang = WebRequest::Get("http://h/hang");
  auto done = WebRequest::Get("http://h/done");
  {
    NetSystem net(std::make_unique<FakeTransport>());
    auto& fake = static_cast<FakeTransport&>(net.transport());
    fake.SetReply("http://h/hang", FakeReply{200, {}, {}, 0, true});
    fake.SetReply("http://h/done", FakeTransport::Text("ok"));
    hang->Send(net);
    done->Send(net);
    // One poll is enough for the reply without delay, so done has its result before the net system
    // is destroyed and hang has not.
    net.Poll();
  }
  EXPECT_TRUE(hang->isAborted());
  hang->Abort();
  EXPECT_TRUE(done->succeeded()) << "a finished one keeps its result";
  EXPECT_FALSE(done->isAborted());
}

TEST_F(FakeNet, RecordsMethodHeadersAndBodyAndRefusesOtherSchemes) {
  auto post = WebRequest::Post("https://h/up", {1, 2, 0, 255});
  EXPECT_TRUE(post->SetRequestHeader("X-Game", "7"));
  EXPECT_TRUE(post->SetRequestHeader("x-game", "8"));  // same name, replaced
  // A line break in a value would start a new header line, and a colon ends a header name, so both
  // are refused and leave the header list as it was.
  EXPECT_FALSE(post->SetRequestHeader("X-Bad", "a\r\nInjected: 1"));
  EXPECT_FALSE(post->SetRequestHeader("Bad:Name", "1"));
  post->Send(net);
  // Send hands the request to the transport at once; no poll has run yet.
  ASSERT_EQ(fake.requests().size(), 1u);
  const RecordedRequest& r = fake.requests()[0];
  EXPECT_EQ(r.method, WebMethod::Post);
  EXPECT_EQ(r.body, (std::vector<std::uint8_t>{1, 2, 0, 255}));
  ASSERT_EQ(r.headers.size(), 2u);
  // Names match without regard to case: the second call changed the value and kept the first
  // spelling. The entry before it was not set by this test.
  EXPECT_EQ(r.headers[1].name, "X-Game");
  EXPECT_EQ(r.headers[1].value, "8");

  // The third URL has an accepted scheme but an unescaped space. A refused URL still ends through
  // a poll, like any other request.
  for (const char* url : {"file:///etc/passwd", "ftp://h/x", "http://h/a b", "gopher://h"}) {
    SCOPED_TRACE(url);
    auto bad = WebRequest::Get(url);
    bad->Send(net);
    Polls(1);
    EXPECT_TRUE(bad->isDone());
    EXPECT_FALSE(bad->succeeded());
  }
  EXPECT_EQ(fake.requests().size(), 1u);  // none of them reached the transport
}

TEST_F(FakeNet, FrameLoopDrivesRequestsAndFormsEncodeTheirParts) {
  World world;
  world.AddSystem(&net);
  // Used for URLs without a scripted reply. With a delay of 4 frames, ten steps are ample.
  fake.SetDefaultReply(FakeReply{200, {'k'}, {}, 4, false});
  auto request = WebRequest::Get("http://h/any");
  request->Send(net);
  for (int i = 0; i < 10 && !request->isDone(); ++i) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(request->succeeded());
  world.RemoveSystem(&net);

  WebForm form;
  form.AddBinaryData("image", {0x89, 'P', 'N', 'G'}, "shot.png", "image/png");
  form.AddField("message", "hi there");
  const auto [body, type] = form.Encode();
  const std::string text(body.begin(), body.end());
  // The boundary is chosen by Encode, so it is read back from the content type; 9 is the length of
  // "boundary=".
  const std::string boundary = type.substr(type.find("boundary=") + 9);
  EXPECT_TRUE(type.starts_with("multipart/form-data; boundary="));
  EXPECT_NE(text.find("name=\"image\"; filename=\"shot.png\"\r\nContent-Type: image/png\r\n\r\n\x89PNG\r\n"),
            std::string::npos);
  // The last part is followed by the boundary with two more dashes, which closes the multipart
  // body.
  EXPECT_NE(text.find("name=\"message\"\r\n\r\nhi there\r\n--" + boundary + "--\r\n"), std::string::npos);
}

}  // namespace
