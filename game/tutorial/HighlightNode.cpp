/*
 * Places a frame, a tap box, an arrow and a caption around a target and passes a tap on to it.
 * Show sizes the parts and remembers the target; OnNodeClick starts a routine that, at the end of
 * the frame, sends the target OnClick and hides the node.
 */
#include "game/tutorial/HighlightNode.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/zombies/route/SplineComponents.h"

namespace VIrizuzu {

void HighlightNode::Show(hm::SceneObject* target, float x, float y, float z, HighlightDirection /*direction*/,
                         const std::string& label) {
  curtarget = target;
  sceneObject()->SetActive(true);
  if (target) transform()->SetPosition(target->transform()->position());
  if (hm::SceneObject* frame = highlight.Get()) {
    if (SplineRenderer* line = frame->GetComponent<SplineRenderer>()) line->Reset({x, 0, y});
    if (hm::UISprite* sprite = frame->GetComponent<hm::UISprite>()) {
      sprite->SetDimensions(static_cast<int>(x), static_cast<int>(y));
    }
    if (bg) bg->SetLocalPosition(-frame->transform()->localPosition());
  }
  if (hm::UIBoxCollider* box = btncollier.Get()) box->size = {x, y, z};
  const int arrowHeight = arrow ? arrow->height() : 0;
  // Offsets run down from the node's origin. With y 100, an arrow 40 high and a text background 30
  // high, the arrow goes to -50 - 20 = -70 and the caption to -50 - 40 - 15 = -105.
  if (arrow) arrow->transform()->SetLocalPosition({0, -y / 2 - static_cast<float>(arrowHeight / 2), 0});
  if (hm::UILabel* caption = text.Get()) {
    caption->SetText(label);
    caption->MakePixelPerfect();
    const float below = -y / 2 - static_cast<float>(arrowHeight) - static_cast<float>((textbg ? textbg->height() : 0) / 2);
    caption->transform()->SetLocalPosition({0, below, 0});
    if (hm::UISprite* back = textbg.Get()) {
      back->transform()->SetLocalPosition({0, below, 0});
      // Read after the new text is set, so the background follows this caption's width, with 10 to
      // spare.
      back->SetWidth(caption->width() + 10);
    }
  }
}

void HighlightNode::Hide() { sceneObject()->SetActive(false); }

void HighlightNode::OnNodeClick() { StartRoutine(ClickTargetAtEndOfFrame()); }

hm::Routine HighlightNode::ClickTargetAtEndOfFrame() {
  co_await hm::EndOfFrame{};
  // The target is read after the wait, so one that is gone by then gets no click, while the node
  // still hides.
  if (hm::SceneObject* target = curtarget.Get()) {
    // The target counts as hovered for the length of its OnClick, so a handler that reads the
    // hovered object finds it.
    hm::UICamera::SetHoveredObject(target);
    hm::SendMessage(target, "OnClick");
    hm::UICamera::SetHoveredObject(nullptr);
  }
  Hide();
}

void HighlightNode::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "highlight", ctx, highlight);
  hm::ReadRef(props, "arrow", ctx, arrow);
  hm::ReadRef(props, "text", ctx, text);
  hm::ReadRef(props, "textbg", ctx, textbg);
  hm::ReadRef(props, "btncollier", ctx, btncollier);
  hm::ReadRef(props, "bg", ctx, bg);
}

void HighlightNode::Register() {
  hm::ComponentRegistry::Register<HighlightNode>("HighlightNode");
  hm::Messages<HighlightNode>::On("OnNodeClick", &HighlightNode::OnNodeClick);
  hm::Messages<HighlightNode>::On("None", &HighlightNode::None);
}

}  // namespace VIrizuzu
