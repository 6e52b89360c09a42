#pragma once
// The guide's panel: her picture, the message box whose text the matrix effect reveals, and the
// skip button offered in developer builds during the first talks.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class TweenTextMatrix;

class NPCGirl : public hm::Component {
 public:
  hm::Ref<hm::UILabel> lbText;
  hm::Ref<TweenTextMatrix> tweenTextMatrix;
  hm::Ref<hm::SceneObject> content;
  hm::Ref<hm::SceneObject> npcBG;
  hm::Ref<hm::Transform> mesgBox;
  hm::Ref<hm::SceneObject> btnSkip;
  // The developer button that hands the game to the test bot; it shows with the talks.
  hm::Ref<hm::SceneObject> btnAutoPlay;
  // Once the bot has the game, the button no longer comes back with the next talk.
  bool autoPlayHanded = false;

  // 3:4 screens: a larger picture further left and a smaller message box.
  void AutoScale43();
  // The skip button (developer builds) ends every story at once.
  void SkipTutorial();
  void CheckShowBtnSkip();
  // The guide is tapped: the scripted guide's tap, and the story talk she is saying.
  void NPCClick();
  // The developer button: the bot takes over.
  void AutoPlay();

  void Start() override { AutoScale43(); }
  // The bot's button goes with the message box.
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

}  // namespace VIrizuzu
