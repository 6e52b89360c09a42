// Objects, components, refs, destroy, look-ups, cloning and the frame order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Harness.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace hm {
namespace {

using Journal = std::vector<std::string>;

// Writes every callback it gets into a journal as "<tag>.<Callback>".
class Recorder : public Component {
 public:
  // The journal is borrowed, not owned, and must outlive the component, since OnDisable and
  // OnDestroy still write to it during teardown. Null is allowed for a recorder whose callbacks
  // don't matter.
  Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // Matches the whole entry, so recorders that share a journal need different tags to be counted
  // apart. Unlike Note, it reads the journal without a null check, so don't call it on a recorder
  // made with null.
  int count(const std::string& callback) const {
    int n = 0;
    for (const auto& e : *journal_) n += e == tag_ + "." + callback ? 1 : 0;
    return n;
  }
  void Note(const std::string& what) {
    if (journal_) journal_->push_back(tag_ + "." + what);
  }

 private:
  Journal* journal_;
  std::string tag_;
};

class Health : public Component {
 public:
  int hp = 10;
  Ref<SceneObject> target;
  Ref<Health> buddy;
  // Passes both refs through the remap so that a clone points into its own tree: a ref to a cloned
  // object becomes its copy, and one to an object outside stays as it was. A new ref field must be
  // added here too.
  void RemapRefs(const RefRemap& remap) override {
    target = remap.Map(target);
    buddy = remap.Map(buddy);
  }
};
// Makes the type creatable by the name "Health" and lets Instantiate copy it; types that are not
// registered are left out of clones.
HM_REGISTER_COMPONENT(Health)

class Armor : public Health {};

TEST(ObjectLifecycle, WakeAndEnableOnCreationStartBeforeFirstUpdate) {
  Journal j;  // outlives the harness: teardown still writes to it
  Harness h;
  auto* r = h.Create("a")->AddComponent<Recorder>(&j, "a");
  // Both callbacks run inside AddComponent, before any frame is stepped.
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
  h.Step();
  // Stops the test here if entries are missing, since the next lines index the journal directly.
  ASSERT_GE(j.size(), 4u);
  EXPECT_EQ(j[2], "a.Start");
  EXPECT_EQ(j[3], "a.Update");
  h.Step(2);
  EXPECT_EQ(r->count("Start"), 1);
  EXPECT_EQ(r->count("Update"), 3);
}

TEST(ObjectLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    Journal* j = nullptr;
    Recorder* made = nullptr;
    void Update() override {
      // The check on made keeps this to one recorder, though Update runs again in the second
      // frame.
      if (!made) made = sceneObject()->AddComponent<Recorder>(j, "late");
    }
  };
  Journal j;  // outlives the harness: teardown still writes to it
  Harness h;
  auto* s = h.Create("s")->AddComponent<Spawner>();
  s->j = &j;
  h.Step(1, 0.02f);
  EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable"}));  // no Update before its Start
  h.Step(1, 0.02f);
  // The recorder missed even the LateUpdate of the frame it was added in; its first full frame
  // then begins with Start, ahead of the fixed step.
  EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.FixedUpdate", "late.Update",
                        "late.LateUpdate"}));
}

TEST(ObjectLifecycle, InactiveObjectWakesOnFirstActivationAndTogglesEnable) {
  Journal j;  // outlives the harness: teardown still writes to it
  Harness h;
  SceneObject* parent = h.Create("parent");
  SceneObject* child = h.Create("child", parent->transform());
  // Switched off before the recorder is added, so that AddComponent has to hold back Awake and
  // OnEnable.
  parent->SetActive(false);
  auto* r = child->AddComponent<Recorder>(&j, "c");
  h.Step();
  EXPECT_TRUE(j.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  // activeSelf is the object's own flag, untouched by the parent; activeInHierarchy also needs
  // every ancestor to be active.
  EXPECT_TRUE(child->activeSelf());

  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
  r->SetEnabled(false);
  r->SetEnabled(true);
  parent->SetActive(false);
  // OnEnable comes from the activation and from SetEnabled(true); OnDisable from SetEnabled(false)
  // and from the parent going inactive. Awake is not repeated by any of these.
  EXPECT_EQ(r->count("OnEnable"), 2);
  EXPECT_EQ(r->count("OnDisable"), 2);
  EXPECT_EQ(r->count("Awake"), 1);
}

// Only started, enabled components that are not being destroyed get the per-frame callbacks, read
// at the moment each is due: a component switched off (or back on) by one earlier in the same pass
// is skipped (or called) in that pass already.
TEST(ObjectLifecycle, PerFrameCallbacksFollowTheEnabledStateAsItStandsWhenDue) {
  struct Switcher : Component {
    Component* other = nullptr;
    bool enable = false;
    void Update() override { other->SetEnabled(enable); }
  };
  Journal j;  // outlives the harness: teardown still writes to it
  Harness h;
  // Created before the recorders, so its Update comes earlier in the pass and can still change
  // whether r gets its turn.
  auto* switcher = h.Create("s")->AddComponent<Switcher>();
  auto* r = h.Create("r")->AddComponent<Recorder>(&j, "r");
  SceneObject* pooled = h.Create("pooled");
  auto* idle = pooled->AddComponent<Recorder>(&j, "idle");
  switcher->other = r;
  h.Step(1, 0.02f);  // r starts, then is switched off before its Update
  pooled->SetActive(false);
  EXPECT_EQ(r->count("Start"), 1);
  EXPECT_EQ(r->count("Update"), 0);
  EXPECT_EQ(r->count("LateUpdate"), 0);
  // Taken as a baseline because the fixed step runs before Update, so r may have had one in the
  // first frame before it was switched off.
  const int fixed = r->count("FixedUpdate");
  h.Step(2, 0.02f);
  EXPECT_EQ(r->count("FixedUpdate"), fixed);
  EXPECT_EQ(r->count("Update"), 0);
  EXPECT_EQ(idle->count("Update"), 1);

  switcher->enable = true;
  h.Step(1, 0.02f);  // switched back on in the Update pass: its Update and LateUpdate run
  // The fixed step of this frame had passed before the Update that switched r on, so its count
  // grows only in the next frame.
  EXPECT_EQ(r->count("FixedUpdate"), fixed);
  EXPECT_EQ(r->count("Update"), 1);
  EXPECT_EQ(r->count("LateUpdate"), 1);
  pooled->SetActive(true);
  h.Step(1, 0.02f);
  EXPECT_EQ(r->count("FixedUpdate"), fixed + 1);
  // One update from the first frame and one after reactivation; the three frames spent inactive
  // add none.
  EXPECT_EQ(idle->count("Update"), 2);
}

TEST(ObjectLifecycle, FrameRunsPhasesInDocumentedOrder) {
  struct Sys : EngineSystem {
    Journal* j;
    explicit Sys(Journal* journal) : j(journal) {}
    void OnInput(World&) override { j->push_back("sys.Input"); }
    void OnFixedStep(World&, float) override { j->push_back("sys.FixedStep"); }
    void OnUpdate(World&) override { j->push_back("sys.Update"); }
    void OnLateUpdate(World&) override { j->push_back("sys.LateUpdate"); }
    void OnRender(World&) override { j->push_back("sys.Render"); }
  };
  struct Driver : Recorder {
    using Recorder::Recorder;
    void Start() override {
      Recorder::Start();
      StartRoutine(Frames());
      StartRoutine(Ends());
    }
    // Waiting one frame moves the entry out of the start frame, whose journal is cleared, into the
    // frame under test.
    Routine Frames() {
      co_await NextFrame{};
      Note("Routine");
    }
    // The first wait skips the start frame and the second reaches the end of the frame under test.
    // Destroying the object there shows that the end-of-frame routines run before the queued
    // destroys.
    Routine Ends() {
      co_await NextFrame{};
      co_await EndOfFrame{};
      Note("EndOfFrame");
      hm::Destroy(sceneObject());
    }
  };
  Journal j;  // outlives the harness: teardown still writes to it
  Harness h;
  Sys sys(&j);
  h.world().AddSystem(&sys);
  h.world().SetSceneList({"next"});
  h.world().SetSceneBuilder([&j](World&, Scene&) { j.push_back("scene.Build"); return true; });
  h.Create("d")->AddComponent<Driver>(&j, "d");
  h.Step(1, 0.02f);  // first frame: start, routines begin and wait
  // Drops the first frame with its Awake, OnEnable and Start, so the list below holds exactly one
  // steady frame.
  j.clear();
  // Only requests the switch: the builder runs at the end of the next step, after the destroys,
  // which makes "scene.Build" the last entry.
  h.world().LoadScene(0);
  h.Step(1, 0.02f);
  const Journal expected{"sys.Input", "d.FixedUpdate", "sys.FixedStep", "d.Update", "sys.Update",
                         "d.Routine", "d.LateUpdate", "sys.LateUpdate", "sys.Render",
                         "d.EndOfFrame", "d.OnDisable", "d.OnDestroy", "scene.Build"};
  EXPECT_EQ(j, expected);
}

TEST(ObjectLifecycle, InvokeFromStartRunsAfterUpdateOfTheSameFrame) {
  Journal j;  // outlives the harness: teardown still writes to it
  Harness h;
  struct Caller : Recorder {
    using Recorder::Recorder;
    // Doesn't call Recorder::Start, hence no Start entry below. Even a delay of zero is not run on
    // the spot but waits until the Update pass is over.
    void Start() override { Invoke([this] { Note("Invoke"); }, 0.0f); }
  };
  h.Create("c")->AddComponent<Caller>(&j, "c");
  j.clear();
  h.Step();
  EXPECT_EQ(j, (Journal{"c.Update", "c.Invoke", "c.LateUpdate"}));
}

TEST(Destroy, DeferredToFrameEndAndRefsStayValidUntilThen) {
  struct Killer : Component {
    Ref<SceneObject> victim;
    bool sawAliveAfterDestroy = false;
    void Update() override {
      // Get returns null once the victim is gone, so later frames don't destroy it again.
      if (SceneObject* v = victim.Get()) {
        hm::Destroy(v);
        // Destroy only queues the object here, so the ref must still hold and the name must still
        // be readable.
        sawAliveAfterDestroy = static_cast<bool>(victim) && v->name() == "victim";
      }
    }
  };
  Journal j;  // outlives the harness: teardown still writes to it
  Harness h;
  SceneObject* victim = h.Create("victim");
  auto* rec = victim->AddComponent<Recorder>(&j, "v");
  Ref<Recorder> recRef(rec);
  auto* killer = h.Create("killer")->AddComponent<Killer>();
  killer->victim = victim;
  h.Step();
  EXPECT_TRUE(killer->sawAliveAfterDestroy);
  EXPECT_FALSE(killer->victim);
  // A ref to a component ends together with the object that carries it.
  EXPECT_FALSE(recRef);
  EXPECT_EQ(h.Find("victim"), nullptr);
  // It still got its late update in the frame it was destroyed.
  EXPECT_EQ(j.back(), "v.OnDestroy");
  // The killer queued the destroy in the Update pass, so this entry can only have come afterwards,
  // from an object already marked.
  EXPECT_NE(std::find(j.begin(), j.end(), "v.LateUpdate"), j.end());
}

// Holes in the frame's update list close at the frame's end; whoever comes after a hole must keep
// its own place, also for a removal in a later frame.
TEST(Destroy, UpdatesGoOnAroundHolesClosedInEarlierFrames) {
  Journal j;
  Harness h;
  std::vector<Recorder*> recs;
  for (const char* tag : {"a", "b", "c", "d", "e"}) {
    SceneObject* o = h.Create(tag);
    o->AddComponent<Health>();  // no per-frame callbacks: its slot goes at the first compaction
    recs.push_back(o->AddComponent<Recorder>(&j, tag));
  }
  // Counts in the journal instead of through Recorder::count, because some of the recorders have
  // been destroyed by then and must not be called.
  const auto updates = [&j](const std::string& tag) { return std::count(j.begin(), j.end(), tag + ".Update"); };
  h.Step();
  // Destroys only the recorder component, not its object. The hole opens in the middle, and the
  // next two removals come on both sides of it.
  hm::Destroy(recs[1]);
  h.Step();
  hm::Destroy(recs[3]);
  hm::Destroy(recs[0]);
  h.Step();
  // Baselines for the removed recorders, taken after their last frame; two more steps must not add
  // to them.
  const auto a = updates("a"), b = updates("b"), d = updates("d");
  h.Step(2);
  // Steps of 1 + 1 + 1 + 2 frames, with none missed when the slots moved.
  EXPECT_EQ(updates("c"), 5);
  EXPECT_EQ(updates("e"), 5);
  EXPECT_EQ(updates("a"), a);
  EXPECT_EQ(updates("b"), b);
  EXPECT_EQ(updates("d"), d);
}

// The update passes hop over slots that cannot run, many of them in a row (screens put away,
// pooled objects). A callback that wakes or stops a later slot, past the next 64, in the same pass
// must be seen in that pass, as the plain walk did; so must one that shows a whole screen again.
class Toggler : public Component {
 public:
  std::vector<SceneObject*> show, hide;
  int updates = 0;
  // Showing comes before hiding, and both lists are emptied so that each request acts once; the
  // count tells how many passes the toggler itself got.
  void Update() override {
    ++updates;
    for (SceneObject* o : show) o->SetActive(true);
    for (SceneObject* o : hide) o->SetActive(false);
    show.clear();
    hide.clear();
  }
};

TEST(ObjectLifecycle, UpdatePassesSeeSlotsWokenOrStoppedEarlierInThePass) {
  Journal j;
  Harness h;
  // Created first so that its slot precedes the rows and the late recorder, which lets it change
  // them before their turn.
  Toggler* toggler = h.Create("toggler")->AddComponent<Toggler>();
  SceneObject* screen = h.Create("screen");
  std::vector<Recorder*> rows;
  // Two hundred rows make a run of idle slots several times longer than 64 once the screen is
  // hidden.
  for (int i = 0; i < 200; ++i) {
    SceneObject* row = h.Create("row" + std::to_string(i), screen->transform());
    row->AddComponent<Health>();  // a slot that empties itself
    rows.push_back(row->AddComponent<Recorder>(&j, "row" + std::to_string(i)));
  }
  SceneObject* late = h.Create("late");
  Recorder* lateRec = late->AddComponent<Recorder>(&j, "late");
  h.Step();
  // All rows start with one update, so the counts after hiding and showing can be read as plain
  // totals.
  ASSERT_EQ(rows[150]->count("Update"), 1);
  screen->SetActive(false);
  h.Step(3);
  EXPECT_EQ(rows[0]->count("Update"), 1);
  EXPECT_EQ(rows[199]->count("Update"), 1);

  toggler->show = {screen};
  toggler->hide = {late};
  h.Step();
  // Picks both ends and both sides of the step from 63 to 64; each row had one update before it
  // was hidden and gets its second in this very pass.
  for (int i : {0, 63, 64, 130, 199}) EXPECT_EQ(rows[i]->count("Update"), 2) << i;
  // Updated in the first frame and the three with the screen hidden, then stopped before its turn
  // in the fifth: 1 + 3 = 4.
  EXPECT_EQ(lateRec->count("Update"), 4) << "stopped earlier in its pass";
  EXPECT_EQ(rows[199]->count("LateUpdate"), 2);

  // Destroyed slots close up at the frame's end; the rest keep running in their order.
  for (int i = 0; i < 200; i += 2) h.world().DestroyImmediate(rows[i]->sceneObject());
  late->SetActive(true);
  h.Step(2);
  // Two updates so far plus two steps. Row 199 has an odd index, so it survives while its
  // neighbours go and its slot moves.
  EXPECT_EQ(rows[199]->count("Update"), 4);
  EXPECT_EQ(rows[1]->count("FixedUpdate"), rows[199]->count("FixedUpdate"));
  // Four updates before it was stopped, plus the two frames after reactivation.
  EXPECT_EQ(lateRec->count("Update"), 6);
  // 1 + 3 + 1 + 2 frames: the toggler's own slot never loses a turn.
  EXPECT_EQ(toggler->updates, 7);
}

// A component can leave the Update pass while it has nothing to do and come back when told: a wake
// from earlier in the pass runs it in that pass, one from later in the next, as a change it polled
// for would have been seen; its other callbacks go on meanwhile, and it stays asleep when the slots
// close up around it.
class Sleeper : public Recorder {
 public:
  using Recorder::Recorder;
  // Goes to rest at the end of every update, so each further count proves exactly one wake.
  void Update() override {
    Recorder::Update();
    RestUpdate();
  }
};

class Waker : public Component {
 public:
  Component* wake = nullptr;
  // Clears the pointer after use, so one assignment gives one wake and later frames leave the
  // sleeper alone.
  void Update() override {
    if (wake) wake->WakeUpdate();
    wake = nullptr;
  }
};

TEST(ObjectLifecycle, AnUpdateAtRestSkipsItsTurnUntilWokenAndWakesInThePassAsAPollWould) {
  Journal j;
  Harness h;
  Waker* before = h.Create("before")->AddComponent<Waker>();
  SceneObject* gap = h.Create("gap");
  // More than 64 slots lie between the first waker and the sleeper. They share one parent so that
  // a single DestroyImmediate removes them all, and their null journal keeps them silent.
  for (int i = 0; i < 70; ++i) h.Create("filler", gap->transform())->AddComponent<Recorder>(nullptr, "f");
  Sleeper* sleeper = h.Create("sleeper")->AddComponent<Sleeper>(&j, "s");
  Waker* after = h.Create("after")->AddComponent<Waker>();
  h.Step(3);
  EXPECT_EQ(sleeper->count("Update"), 1);
  // Resting concerns Update only: three frames give one Update but three LateUpdates.
  EXPECT_EQ(sleeper->count("LateUpdate"), 3);
  EXPECT_TRUE(sleeper->updateResting());

  before->wake = sleeper;
  h.Step();
  EXPECT_EQ(sleeper->count("Update"), 2) << "woken earlier in the pass";
  // This waker's slot lies behind the sleeper's, so the wake comes when the sleeper's turn has
  // passed and counts for the next frame.
  after->wake = sleeper;
  h.Step();
  EXPECT_EQ(sleeper->count("Update"), 2) << "woken after its turn";
  h.Step();
  EXPECT_EQ(sleeper->count("Update"), 3);

  // The slots before it close up: it keeps its rest, and a wake still finds it.
  h.world().DestroyImmediate(gap);
  h.Step(2);
  EXPECT_EQ(sleeper->count("Update"), 3);
  sleeper->WakeUpdate();
  h.Step(2);
  // The wake was given between frames; of the two steps the first updates it and puts it back to
  // rest, so the total grows by one.
  EXPECT_EQ(sleeper->count("Update"), 4);
}

// A wake on a chain's move comes once, at a real change anywhere up the chain.
TEST(ObjectLifecycle, AWatchedChainWakesItsSleeperOnceAtARealMove) {
  Journal j;
  Harness h;
  SceneObject* top = h.Create("top");
  SceneObject* mid = h.Create("mid", top->transform());
  Sleeper* sleeper = h.Create("sleeper", mid->transform())->AddComponent<Sleeper>(&j, "s");
  h.Step();
  // Arms the watch, makes the change, runs one frame and returns the total of updates so far. The
  // totals build on each other, so the order of the calls below matters.
  const auto watchAndStep = [&](const std::function<void()>& change) {
    sleeper->transform()->WakeOnMove(*sleeper);
    change();
    h.Step();
    return sleeper->count("Update");
  };
  EXPECT_EQ(watchAndStep([] {}), 1);
  EXPECT_EQ(watchAndStep([&] { top->transform()->SetLocalPosition({0, 0, 0}); }), 1) << "set to what it was";
  EXPECT_EQ(watchAndStep([&] { top->transform()->SetLocalPosition({1, 0, 0}); }), 2);
  // Moved without arming the watch again, so the total must stay at 2.
  top->transform()->SetLocalPosition({2, 0, 0});
  h.Step();
  EXPECT_EQ(sleeper->count("Update"), 2) << "the watch was spent";
  // Cutting the chain above the sleeper counts as a move, although the sleeper's own transform is
  // not touched.
  EXPECT_EQ(watchAndStep([&] { mid->transform()->SetParent(nullptr, true); }), 3);
  // The watch covers the sleeper's own transform too, and a change of scale as well as of
  // position.
  EXPECT_EQ(watchAndStep([&] { sleeper->transform()->SetLocalScale({2, 2, 2}); }), 4);

  // A sleeper gone before the move is passed over.
  sleeper->transform()->WakeOnMove(*sleeper);
  // The watch is still armed when its component is freed, so the move after it meets a watcher
  // that no longer exists. The check is that the test runs through.
  h.world().DestroyImmediate(sleeper->sceneObject());
  mid->transform()->SetLocalPosition({5, 0, 0});
  h.Step();
}

// Closing holes keeps the slots before the first one as they were: stopped ones stay stopped and
// running ones keep every pass, in the hole's word and the words before it.
TEST(Destroy, ClosingAHoleMidWordKeepsTheSlotsBeforeIt) {
  Journal j;
  Harness h;
  std::vector<Recorder*> recs;
  for (int i = 0; i < 150; ++i) recs.push_back(h.Create("r" + std::to_string(i))->AddComponent<Recorder>(&j, "r" + std::to_string(i)));
  h.Step();
  // The stopped recorders surround the coming hole at 100: 70 and 90 shortly before it, 102 and
  // 120 shortly after, 3 far ahead, and 130 and 140 behind.
  for (int i : {3, 70, 90, 102, 120, 130, 140}) recs[i]->sceneObject()->SetActive(false);
  hm::Destroy(recs[100]->sceneObject());
  // The queued destroy takes effect at the end of this frame, so the two steps after it are the
  // first to run over closed slots.
  h.Step();
  h.Step(2);
  for (int i : {0, 63, 64, 99, 101, 149}) {
    // One frame before the stops, one with the destroy pending and two after the slots closed give
    // 4.
    EXPECT_EQ(recs[i]->count("Update"), 4) << i;
    EXPECT_EQ(recs[i]->count("LateUpdate"), 4) << i;
    EXPECT_EQ(recs[i]->count("FixedUpdate"), recs[0]->count("FixedUpdate")) << i;
  }
  for (int i : {3, 70, 90, 102, 120, 130, 140}) EXPECT_EQ(recs[i]->count("Update"), 1) << i;
  // A stopped slot ahead of the hole must still belong to its own recorder: waking 70 gives it a
  // second update and disturbs nobody else.
  recs[70]->sceneObject()->SetActive(true);
  h.Step();
  EXPECT_EQ(recs[70]->count("Update"), 2);
  EXPECT_EQ(recs[149]->count("Update"), 5);
}

// A callback that frees or switches off components later in the same pass: none of them is called
// again, freed memory above all (the pass reads only the slots, never a component it will not call).
TEST(Destroy, ImmediateOrDisabledLaterInThePassGetsNoCallback) {
  struct Killer : Component {
    std::vector<SceneObject*> free;
    std::vector<Component*> off;
    void Update() override {
      // Frees the objects while the pass is still running, unlike Destroy, which waits for the
      // frame's end.
      for (SceneObject* o : free) world()->DestroyImmediate(o);
      for (Component* c : off) c->SetEnabled(false);
      // The lists must be emptied, or the next Update would use pointers to freed objects.
      free.clear();
      off.clear();
    }
  };
  Journal j;
  Harness h;
  auto* killer = h.Create("killer")->AddComponent<Killer>();
  std::vector<Recorder*> later;
  for (int i = 0; i < 130; ++i) {
    later.push_back(h.Create("later" + std::to_string(i))->AddComponent<Recorder>(&j, std::to_string(i)));
  }
  // Lets everything start first, so that all the later recorders are due for Update when the
  // killer acts.
  h.Step();
  // First, middle and last of the later recorders; those switched off below are their direct
  // neighbours.
  killer->free = {later[0]->sceneObject(), later[64]->sceneObject(), later[129]->sceneObject()};
  killer->off = {later[1], later[65], later[128]};
  j.clear();
  h.Step();
  // Uses the tags as text, because the recorders 0, 64 and 129 are freed and can't be asked for
  // their counts.
  for (const char* gone : {"0", "64", "129", "1", "65", "128"}) {
    for (const char* callback : {".Update", ".LateUpdate"}) {
      EXPECT_EQ(std::count(j.begin(), j.end(), std::string(gone) + callback), 0) << gone << callback;
    }
  }
  // The journal was cleared before this frame, so one entry means that a neighbour of removed
  // slots got its single turn.
  EXPECT_EQ(later[2]->count("Update"), 1);
  EXPECT_EQ(later[127]->count("LateUpdate"), 1);
}

TEST(Destroy, ImmediateEndsRefsAtOnceEvenWhenMemoryIsReused) {
  Harness h;
  SceneObject* a = h.Create("a");
  Ref<SceneObject> ref(a);
  // The transform goes with its object, so a ref to it has to end at the same moment.
  Ref<Transform> tref(a->transform());
  h.world().DestroyImmediate(a);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(tref);
  for (int i = 0; i < 64; ++i) h.Create("b" + std::to_string(i));  // likely reuses a's memory
  EXPECT_EQ(ref.Get(), nullptr);
  // Copying an ended ref must not bring it back: the copy compares equal to null as well.
  Ref<SceneObject> copy = ref;
  EXPECT_EQ(copy, nullptr);
}

TEST(Destroy, DelayedDestroyWaitsForScaledTime) {
  Harness h;
  Ref<SceneObject> o(h.Create("o"));
  h.world().Destroy(o.Get(), 0.5f);
  // 29/60 s is about 0.483 s, just short of the half second.
  h.Step(29, 1.0f / 60);
  EXPECT_TRUE(o);
  Time::SetTimeScale(0.0f);
  h.Step(60, 1.0f / 60);
  EXPECT_TRUE(o) << "frozen time holds a delayed destroy";
  Time::SetTimeScale(1.0f);
  // 31/60 s of scaled time is about 0.517 s; the sixty frozen frames count for nothing.
  h.Step(2, 1.0f / 60);
  EXPECT_FALSE(o);
}

TEST(Destroy, TreeDisablesAllBeforeDestroyingAndComponentDestroyKeepsObject) {
  Journal j;  // outlives the harness: teardown still writes to it
  Harness h;
  SceneObject* root = h.Create("root");
  root->AddComponent<Recorder>(&j, "r");
  SceneObject* child = h.Create("child", root->transform());
  child->AddComponent<Recorder>(&j, "c");
  auto* extra = child->AddComponent<Health>();
  j.clear();

  h.world().Destroy(extra);
  h.Step();
  EXPECT_EQ(child->GetComponent<Health>(), nullptr);
  // Only the recorder is left in the count; the child's transform is not part of it.
  EXPECT_EQ(child->componentCount(), 1u);

  j.clear();
  hm::Destroy(root);
  h.Step();
  // The step also writes per-frame entries first, so only the last four, those of the teardown,
  // are compared.
  const Journal tail(j.end() - 4, j.end());
  // The whole tree is disabled, parent first, before the first OnDestroy, so a callback never sees
  // a half-destroyed tree that is still enabled.
  EXPECT_EQ(tail, (Journal{"r.OnDisable", "c.OnDisable", "r.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(h.world().objectCount(), 0u);
}

TEST(Destroy, CallbacksThatDestroyOrCreateDuringTeardownAreSafe) {
  struct Chaos : Component {
    Ref<SceneObject> other;
    void OnDestroy() override {
      // The two objects point at each other and b is a child of a, so each call may ask for the
      // destruction of something already being torn down.
      if (other) hm::DestroyImmediate(other.Get());
      hm::CreateObject("made-in-destroy");
    }
  };
  Harness h;
  SceneObject* a = h.Create("a");
  SceneObject* b = h.Create("b", a->transform());
  a->AddComponent<Chaos>()->other = b;
  b->AddComponent<Chaos>()->other = a;
  hm::DestroyImmediate(a);
  // No step is needed: the object made inside the callback exists as soon as DestroyImmediate
  // returns, while a and b are gone.
  EXPECT_NE(h.Find("made-in-destroy"), nullptr);
  EXPECT_EQ(h.Find("a"), nullptr);
  EXPECT_EQ(h.Find("b"), nullptr);
}

TEST(Lookups, TypedSearchesHonourHierarchyAndInactive) {
  Harness h;
  SceneObject* root = h.Create("root");
  SceneObject* mid = h.Create("mid", root->transform());
  SceneObject* leaf = h.Create("leaf", mid->transform());
  auto* midArmor = mid->AddComponent<Armor>();
  auto* leafHealth = leaf->AddComponent<Health>();
  auto* rootHealth = root->AddComponent<Health>();

  EXPECT_EQ(root->GetComponent<Armor>(), nullptr);
  // The search begins with the object itself, so the root's own component comes before those of
  // its children.
  EXPECT_EQ(root->GetComponentInChildren<Health>(), rootHealth);
  EXPECT_EQ(root->GetComponentInChildren<Armor>(), midArmor);
  EXPECT_EQ(leaf->GetComponentInParent<Armor>(), midArmor);
  EXPECT_EQ(root->GetComponentsInChildren<Health>().size(), 3u);  // Armor is a Health

  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Armor>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Armor>(true), midArmor);
  // Switching off mid hides its leaf as well, which leaves only the root's own Health.
  EXPECT_EQ(root->GetComponentsInChildren<Health>().size(), 1u);
  // The visit sees what the list holds, in its order, with inactive objects only when asked.
  for (const bool inactive : {false, true}) {
    std::vector<Health*> seen;
    root->EachInChildren<Health>(inactive, [&seen](Health& x) { seen.push_back(&x); });
    EXPECT_EQ(seen, root->GetComponentsInChildren<Health>(inactive)) << inactive;
  }
  EXPECT_EQ(h.FindAll<Health>().size(), 1u);
  // Depth-first order of the tree, not order of creation: the root's Health was added last but
  // comes first.
  EXPECT_EQ(h.FindAll<Health>(true), (std::vector<Health*>{rootHealth, midArmor, leafHealth}));
  EXPECT_EQ(h.Find("leaf"), nullptr) << "inactive objects are not found by name";
  mid->SetActive(true);
  // A path names every step from a root object down, whereas a bare name is matched at any depth.
  EXPECT_EQ(h.Find("root/mid/leaf"), leaf);
  EXPECT_EQ(h.Find("leaf"), leaf);
  EXPECT_EQ(h.Find("mid/leaf"), nullptr) << "a path starts at a root";
  leaf->SetTag("Enemy");
  EXPECT_EQ(h.world().FindWithTag("Enemy"), leaf);
  root->SetTag("Enemy");
  EXPECT_EQ(h.world().FindWithTag("Enemy"), root) << "depth first: the root comes before its leaf";
  EXPECT_EQ(h.world().FindObjectsWithTag("Enemy"), (std::vector<SceneObject*>{root, leaf}));
}

// A component whose Component part does not start the object: a typed look-up must still answer
// the object's own address, every time it is asked, beside types that share nothing with it.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
// Tagged comes first among the bases, so the Health part lies at another address than the whole
// object and conversions between them have to adjust the pointer.
class TaggedHealth : public Tagged, public Health {};

TEST(Lookups, TypedLookupsAnswerTheRightPartOfEveryTypeAgainAndAgain) {
  Harness h;
  SceneObject* o = h.Create("o");
  auto* tagged = o->AddComponent<TaggedHealth>();
  auto* armor = h.Create("armored")->AddComponent<Armor>();
  // Repeated so that answers kept from an earlier round, hits and misses alike, are checked as
  // well as fresh ones.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(o->GetComponent<Health>(), static_cast<Health*>(tagged));
    EXPECT_EQ(o->GetComponent<TaggedHealth>(), tagged);
    EXPECT_EQ(o->GetComponent<Armor>(), nullptr);
    EXPECT_EQ(armor->sceneObject()->GetComponent<Health>(), static_cast<Health*>(armor));
    EXPECT_EQ(armor->sceneObject()->GetComponent<TaggedHealth>(), nullptr);
    const std::vector<Health*> all = h.FindAll<Health>();
    EXPECT_EQ(all.size(), 2u);
  }
  // Reading the field through the returned pointer would go wrong if the look-up had handed out
  // the address of the Component part.
  EXPECT_EQ(o->GetComponent<TaggedHealth>()->tag, 7);
}

// Absent types are remembered between searches; whatever can make one present must end that.
TEST(Lookups, ASearchThatMissedFindsWhatComesLater) {
  Harness h;
  World& w = h.world();
  SceneObject* hidden = h.Create("hidden");
  hidden->SetActive(false);
  EXPECT_EQ(w.FindObjectOfType<Armor>(true), nullptr);
  // Asked twice on purpose: the first miss is what gets remembered, and the second search may
  // answer from it.
  EXPECT_EQ(w.FindObjectOfType<Armor>(true), nullptr);
  auto* onHidden = hidden->AddComponent<Armor>();
  EXPECT_EQ(w.FindObjectOfType<Armor>(true), onHidden) << "a component on an inactive object";
  // This miss concerns active objects only, and the activation below must clear it even though no
  // component is added.
  EXPECT_EQ(w.FindObjectOfType<Armor>(), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(w.FindObjectOfType<Armor>(), onHidden) << "activation, for searches of active objects";

  w.DestroyImmediate(hidden);
  EXPECT_EQ(w.FindObjectOfType<Armor>(true), nullptr);
  SceneObject* boxed = h.Create("boxed");
  boxed->SetActive(false);
  auto* held = h.Create("held", boxed->transform())->AddComponent<Armor>();
  EXPECT_EQ(w.FindObjectOfType<Armor>(), nullptr);
  EXPECT_EQ(w.FindObjectOfType<Armor>(), nullptr);
  // The object was never switched off itself, so leaving the inactive parent makes it active
  // without a SetActive call.
  held->transform()->SetParent(nullptr);
  EXPECT_EQ(w.FindObjectOfType<Armor>(), held) << "moved out from under an inactive parent";
  w.DestroyImmediate(boxed);
  // Needs its own destroy, since it is no longer a child of boxed.
  w.DestroyImmediate(held->sceneObject());
  h.Create("other")->AddComponent<Health>();
  EXPECT_EQ(w.FindObjectOfType<Armor>(true), nullptr) << "another type does not answer";

  w.SetSceneList({"Yard"});
  w.SetSceneBuilder([](World& world, Scene&) {
    world.CreateObject("built")->AddComponent<Armor>();
    return true;
  });
  EXPECT_TRUE(w.LoadScene("Yard"));
  // The builder runs when the scene switches at the end of the frame, so the Armor exists only
  // after this step.
  h.Step();
  ASSERT_NE(w.FindObjectOfType<Armor>(true), nullptr) << "a loaded scene";
}

TEST(Lookups, FindObjectsOfTypeListsLoadedScenesThenPersistent) {
  Harness h;
  SceneObject* keeper = h.Create("keeper");
  auto* kept = keeper->AddComponent<Health>();
  h.world().MarkPersistent(keeper);
  auto* local = h.Create("local")->AddComponent<Health>();
  EXPECT_TRUE(keeper->isPersistent());
  // The persistent object was created first yet is listed last, so the order follows the scenes
  // and not the time of creation.
  EXPECT_EQ(h.FindAll<Health>(), (std::vector<Health*>{local, kept}));
}

TEST(Layers, OutsideRangeIsRefused) {
  Harness h;
  test::LogCapture log;
  SceneObject* o = h.Create("o");
  o->SetLayer(31);
  o->SetLayer(32);
  o->SetLayer(-1);
  // 31 is the highest layer accepted; the refused 32 and -1 leave the value alone and give a
  // warning each.
  EXPECT_EQ(o->layer(), 31);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(Instantiate, ClonesTreeRemapsInnerRefsAndKeepsOuterOnes) {
  Harness h;
  SceneObject* outside = h.Create("outside");
  SceneObject* root = h.Create("Zombie");
  SceneObject* head = h.Create("Head", root->transform());
  root->transform()->SetPosition({1, 2, 3});
  head->SetLayer(5);
  auto* body = root->AddComponent<Health>();
  auto* headHp = head->AddComponent<Health>();
  body->hp = 42;
  // Both refs point inside the tree and must lead to the copies; the head's ref to outside must
  // stay, as nothing is cloned there.
  body->target = head;
  body->buddy = headHp;
  headHp->target = outside;

  test::LogCapture log;
  SceneObject* copy = h.world().Instantiate(*root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Zombie(Clone)");
  SceneObject* copyHead = copy->transform()->Find("Head")->sceneObject();
  EXPECT_EQ(copyHead->layer(), 5);
  EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 3}));
  auto* copyBody = copy->GetComponent<Health>();
  ASSERT_NE(copyBody, nullptr);
  EXPECT_NE(copyBody, body);
  EXPECT_EQ(copyBody->hp, 42);
  EXPECT_EQ(copyBody->target.Get(), copyHead);
  // Component refs are remapped like object refs: the copy's buddy is the Health on the copied
  // head, not the original one.
  EXPECT_EQ(copyBody->buddy.Get(), copyHead->GetComponent<Health>());
  EXPECT_EQ(copyHead->GetComponent<Health>()->target.Get(), outside);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(Instantiate, WholeTreeExistsBeforeAnyAwakeAndUnregisteredTypesAreLeftOut) {
  struct Looker : Component {
    bool sawChild = false;
    void Awake() override { sawChild = transform()->Find("Child") != nullptr; }
  };
  ComponentRegistry::Register<Looker>("Looker");
  Harness h;
  SceneObject* root = h.Create("root");
  h.Create("Child", root->transform());
  root->AddComponent<Looker>();
  root->AddComponent<Recorder>(nullptr, "x");  // not registered
  test::LogCapture log;
  SceneObject* copy = h.world().Instantiate(*root);
  EXPECT_TRUE(copy->GetComponent<Looker>()->sawChild);
  EXPECT_EQ(copy->GetComponent<Recorder>(), nullptr);
  // One warning for the recorder that could not be copied; the clone is still made without it.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(Registry, CreatesByNameAndResolvesTemplatePaths) {
  Harness h;
  test::LogCapture log;
  SceneObject* root = h.Create("root");
  SceneObject* child = h.Create("Child", root->transform());
  Component* made = ComponentRegistry::Create(*root, "Health");
  // Guards the static_cast below: the test stops here if Create returned null or another type.
  ASSERT_NE(dynamic_cast<Health*>(made), nullptr);
  EXPECT_EQ(ComponentRegistry::Create(*root, "NoSuchType"), nullptr);
  EXPECT_TRUE(log.Contains("unknown component type 'NoSuchType'"));

  auto* hp = static_cast<Health*>(made);
  // The first argument is where the paths start; the text is only a label that comes back in the
  // log message.
  PropertyContext ctx(root, "Prefab/Test");
  ctx.ResolveRef("Child", hp->target);
  ctx.ResolveRef("Missing/Path", hp->buddy);
  ctx.ResolveAll();
  EXPECT_EQ(hp->target.Get(), child);
  // A path that leads nowhere leaves the ref empty and is logged, while the other ref is still
  // filled.
  EXPECT_FALSE(hp->buddy);
  EXPECT_TRUE(log.Contains("Prefab/Test: no object at path 'Missing/Path'"));
}

TEST(Scenes, SwitchAtFrameEndKeepsPersistentObjects) {
  Harness h;
  World& w = h.world();
  w.SetSceneList({"Map", "Battle"});
  int builds = 0;
  // Counts its runs, so the test can tell that the refused loads further down never reach the
  // builder.
  w.SetSceneBuilder([&builds](World& world, Scene& scene) {
    ++builds;
    world.CreateObject("built-" + scene.name());
    return true;
  });
  Ref<SceneObject> system(h.Create("System"));
  w.MarkPersistent(system.Get());
  Ref<SceneObject> temp(h.Create("temp"));

  EXPECT_TRUE(w.LoadScene("Battle"));
  EXPECT_TRUE(temp) << "the switch waits for the end of the frame";
  h.Step();
  EXPECT_FALSE(temp);
  EXPECT_TRUE(system);
  EXPECT_EQ(w.activeScene().name(), "Battle");
  // The build index is the position in the scene list: "Map" is 0 and "Battle" is 1.
  EXPECT_EQ(w.activeScene().buildIndex(), 1);
  ASSERT_NE(h.Find("built-Battle"), nullptr);
  EXPECT_EQ(h.Find("built-Battle")->scene(), &w.activeScene());

  test::LogCapture log;
  EXPECT_FALSE(w.LoadScene(7)) << "an unknown scene is reported, so callers can fall back";
  EXPECT_FALSE(w.LoadScene("Nowhere"));
  h.Step();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(log.Errors(), 2);
}

TEST(Scenes, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  Harness h;
  World& w = h.world();
  w.SetSceneList({"Map"});
  auto op = w.LoadSceneAsync(0);
  ASSERT_NE(op, nullptr);
  // Set before the first step, as the scene could otherwise switch at the end of that frame.
  op->SetAllowSceneActivation(false);
  h.Step(3);
  // Three frames change nothing further: the load is ready but waits at 0.9, and the old scene
  // stays active.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(w.activeScene().name(), "Map");
  op->SetAllowSceneActivation(true);
  h.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(w.activeScene().name(), "Map");
}

TEST(Scenes, DestroyAllRootsExceptKeepsNamedRootsOnly) {
  Harness h;
  SceneObject* ads = h.Create("AdsHost");
  h.world().MarkPersistent(ads);
  SceneObject* sys = h.Create("System");
  h.world().MarkPersistent(sys);
  h.Create("Screen");
  SceneObject* host = h.world().CreateEngineHost("PhysicsWorld");  // engine state is never a restart's
  h.world().DestroyAllRootsExcept({"AdsHost"});
  h.Step();
  std::vector<std::string> names;
  for (SceneObject* o : h.world().AllObjects()) names.push_back(o->name());
  // System is gone although it was marked persistent: only the names given and engine hosts are
  // spared.
  EXPECT_EQ(names, (std::vector<std::string>{"AdsHost", "PhysicsWorld"}));
  EXPECT_TRUE(h.world().IsEngineHost(host));
}

TEST(Systems, ApplicationEventsReachEnabledComponents) {
  struct Listener : Component {
    std::vector<std::string> got;
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { got.push_back("quit"); }
  };
  Harness h;
  auto* on = h.Create("on")->AddComponent<Listener>();
  auto* off = h.Create("off")->AddComponent<Listener>();
  off->SetEnabled(false);
  h.world().SendApplicationPause(true);
  h.world().SendApplicationFocus(false);
  h.world().SendApplicationQuit();
  EXPECT_EQ(on->got, (std::vector<std::string>{"pause", "blur", "quit"}));
  EXPECT_TRUE(off->got.empty());
}

TEST(Systems, AddedOrRemovedDuringAPassTakeEffectFromTheNextPass) {
  struct Counting : EngineSystem {
    int updates = 0, lates = 0;
    void OnUpdate(World&) override { ++updates; }
    void OnLateUpdate(World&) override { ++lates; }
  };
  struct Swapper : Counting {
    EngineSystem* leaving = nullptr;
    EngineSystem* joining = nullptr;
    // Takes out a system that is still to come, then itself while it is running, and adds a new
    // one. The swapper must be added first so that leaving has not had its turn yet.
    void OnUpdate(World& w) override {
      Counting::OnUpdate(w);
      w.RemoveSystem(leaving);
      w.RemoveSystem(this);
      w.AddSystem(joining);
    }
  };
  Harness h;
  // The systems live on the test's stack and the world is given their addresses, so they have to
  // stay alive while it steps.
  Counting leaving, joining, staying;
  Swapper swapper;
  swapper.leaving = &leaving;
  swapper.joining = &joining;
  h.world().AddSystem(&swapper);
  h.world().AddSystem(&leaving);
  h.world().AddSystem(&staying);
  h.Step();
  EXPECT_EQ(swapper.updates, 1);
  EXPECT_EQ(leaving.updates, 0) << "removed earlier in the same pass";
  EXPECT_EQ(staying.updates, 1) << "a hole does not skip the next system";
  EXPECT_EQ(joining.updates, 0) << "added during the pass";
  // LateUpdate is a pass of its own, so the system added during Update already takes part in it
  // within the same frame.
  EXPECT_EQ(joining.lates, 1);
  EXPECT_EQ(swapper.lates + leaving.lates, 0);
  h.Step();
  // Its first Update comes in the second frame, while staying has had one in both and swapper none
  // since it left.
  EXPECT_EQ(joining.updates, 1);
  EXPECT_EQ(staying.updates, 2);
  EXPECT_EQ(swapper.updates, 1);
}

}  // namespace
}  // namespace hm
