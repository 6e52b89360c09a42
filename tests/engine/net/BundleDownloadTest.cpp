// Bundle downloads keep only replies that open as bundles.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/BundleCache.h"
#include "engine/net/BundleDownload.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/NetSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using namespace hm;

TEST(NetBundleDownload, StoresGoodBundlesAndRefusesTheRest) {
  test::TempDir dir("bundles");
  BundleCache cache(dir.Path());
  NetSystem net(std::make_unique<FakeTransport>());
  // The system owns the transport; this reference is for scripting replies and is valid only while
  // net lives.
  auto& fake = static_cast<FakeTransport&>(net.transport());
  // The smallest archive: an end record and no entries.
  std::vector<std::uint8_t> empty = {'P', 'K', 5, 6};
  // A zip end record without a comment is 22 bytes; the zeros after the signature declare no
  // entries.
  empty.resize(22, 0);
  fake.SetReply("http://cdn/good", FakeReply{200, empty, {}, 0, false});
  fake.SetReply("http://cdn/junk", FakeTransport::Text("<html>captive portal</html>"));
  fake.SetReply("http://cdn/gone", FakeTransport::Text("", 404));
  test::LogCapture log;
  struct Case {
    const char* url;
    bool stored;
  };
  for (const Case c : {Case{"http://cdn/good", true}, Case{"http://cdn/junk", false}, Case{"http://cdn/gone", false}}) {
    SCOPED_TRACE(c.url);
    const std::string name = std::string(c.url).substr(11);
    int calls = 0;
    // Starts as the wrong answer, so a callback that never runs cannot pass.
    bool stored = !c.stored;
    DownloadBundle(net, cache, c.url, name, "3", [&](bool ok, const std::string& error) {
      ++calls;
      stored = ok;
      EXPECT_EQ(error.empty(), ok);
    });
    net.Poll();
    // The callback writes to locals of this pass, so it must have run, exactly once, by the time
    // Poll returns.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(cache.Has(name, "3"), c.stored);
  }
}

}  // namespace
