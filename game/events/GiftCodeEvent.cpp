/*
 * Takes a gift code from the typed text to the payout. BtnOKClick sorts the text locally (empty,
 * repeated, developer command, lock, used code, request under way) and hands what is left to Send,
 * which shows a waiting box and asks the game server. OnReply frees pendingCode, checks the reply
 * and passes its type and amount to DoRewardsForGiftCode, which pays, or counts a failure and may
 * start the lock. The failure count lives in HSystem and the lock stamp in the preferences, so
 * both outlast the box object. InstallGiftCode registers the component and hooks the box into the
 * map and shell layers.
 */
#include "game/events/GiftCodeEvent.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/ConfigSkin.h"
#include "game/events/EventStatics.h"
#include "game/framework/ServiceLayer.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilDevice.h"
#include "game/config/util/HUtilText.h"
#include "game/map/MapScreensLayer.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMCmd.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/shell/screens/ShellServicesLayer.h"
#include "game/shop/ControlWeaponStats.h"

namespace VIrizuzu {

namespace {

constexpr std::int32_t kKeyCode = 3, kKeyPlatform = 5;
constexpr std::int32_t kKeyValid = 0, kKeyType = 13, kKeyAmount = 14, kKeyGun = 15;
constexpr std::int32_t kTextTitle = 5178, kTextNothing = 5090, kTextInvalid = 5091, kTextGold = 5092,
                       kTextCash = 5093, kTextLocked = 5098, kTextEventGrant = 5304, kTextEmpty = 10199,
                       kTextRepeat = 10200;

void CloseBox() {
  if (HMessageBox* box = HMessageBox::instance()) box->Hide();
}

std::string Format(std::int32_t textId, std::vector<HUtil::FormatArg> args) {
  return HUtil::FormatComposite(HUtil::GetString(textId), args);
}

// Trims the ends, lowers the case and splits at each single blank, so " Skin P90 5 " gives "skin",
// "p90", "5". Two blanks in a row give an empty word between them, and an empty text gives one
// empty word, not an empty list.
std::vector<std::string> Words(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto blank = text.find(' ', start);
    words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  return words;
}

// Accepts a word only if the whole of it is a number that fits 32 bits; "12x" parses as 12 but
// leaves a character unused and is refused.
std::optional<std::int32_t> Integer(const std::string& word) {
  if (word.empty()) return std::nullopt;
  std::size_t used = 0;
  try {
    // Parsing as long long lets the range be checked before the narrowing cast; stoll throws on
    // text without digits and on values too large even for long long, and both end as nullopt.
    const long long v = std::stoll(word, &used);
    if (used != word.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(v);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// One typed command and the gun and skin index it adds parts to. The words must be lower case with
// single blanks, since they are compared with the output of Words.
struct SkinCommand {
  const char* words;
  const char* gun;
  std::int32_t skin;
};

constexpr SkinCommand kSkinCommands[] = {
    {"skin p90", "P90", 1}, {"skin m3", "M3S90", 1}, {"skin mp5", "MP5", 1}, {"skin colt", "M1911", 1},
    {"skin m4", "XM1014", 2}, {"skin magnum", "Magnum", 2}, {"skinevent halo magnum", "Magnum", 1},
    {"skinevent halo as50", "AC12", 1}, {"skinevent noel m4", "XM1014", 1}, {"skinevent noel flame", "FlameThrower", 1},
    {"skinevent noel mgl", "MGL", 1}, {"skinevent noel sound", "Sound Breaker", 1}, {"skinevent patrick p90", "P90", 2},
    {"skinevent patrick as50", "AC12", 2}, {"skinevent mayday flame", "FlameThrower", 2},
    {"skinevent mayday mgl", "MGL", 2}, {"skinevent aprilfool m4", "XM1014", 3},
    {"skinevent aprilfool sound", "Sound Breaker", 2}, {"skinevent easter magnum", "Magnum", 3},
    {"skinevent easter as50", "AC12", 3},
};

}  // namespace

void GiftCodeEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "inCode", ctx, inCode);
  hm::ReadRef(props, "noticeWarning", ctx, noticeWarning);
}

// Takes the sub-map state only when no other screen holds it. HideMe gives it back only if it is
// still the gift-code state, so a box opened over another screen leaves that screen's state alone.
void GiftCodeEvent::ShowMe() {
  HSystem* sys = HSystem::Existing();
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_GIFTCODE);
    sys->CheckForHidingAd();
  }
  sceneObject()->SetActive(true);
  if (hm::UILabel* l = noticeWarning.Get()) l->sceneObject()->SetActive(false);
}

void GiftCodeEvent::HideMe() {
  HSystem* sys = HSystem::Existing();
  if (sys && sys->subMapState() == SubMapState::MAP_STATE_GIFTCODE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys->CheckForShowingAd();
  }
  sceneObject()->SetActive(false);
}

// Shows a hint inside the gift-code box itself, for input that needs no server; results go through
// Box to the separate message box.
void GiftCodeEvent::Warn(std::int32_t textId) {
  if (hm::UILabel* l = noticeWarning.Get()) {
    l->SetText("* " + HUtil::GetString(textId));
    l->sceneObject()->SetActive(true);
  }
}

// Without a message box the text goes to the log, so the result is not lost.
void GiftCodeEvent::Box(const std::string& text) const {
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    hm::LogInfo("gift code: " + text);
    return;
  }
  box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextTitle), text, CloseBox, {});
}

// Below five failures the stamp is not even read. From five on, the time since the stamp decides:
// at 90 s elapsed, 1710 / 60 = 28.5 rounds to 28 minutes. In the last half minute the result is 0,
// which still means locked, so callers must test the optional and not the number.
std::optional<std::int32_t> GiftCodeEvent::LockMinutesLeft(HSystem& sys, std::int64_t nowUtc) {
  if (sys.enterGiftCodeFailed < MAX_ENTERING_GIFT_CODE) return std::nullopt;
  // A lock kept only by the old run-relative stamp, or stamped in the future, starts again now.
  std::int64_t stamp = LockStamp();
  // The assignment inside the call also feeds the subtraction below: a restarted lock has 0 s
  // elapsed and reports the full 1800 / 60 = 30 minutes.
  if (stamp <= 0 || stamp > nowUtc) SetLockStamp(stamp = nowUtc);
  const std::int64_t elapsed = nowUtc - stamp;
  if (elapsed < LOCK_GIFT_CODE_TIME) {
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(LOCK_GIFT_CODE_TIME - elapsed) / 60.0));
  }
  // The lock has run out, so the count starts over; left at five, it would keep the lock test
  // going on every later entry.
  sys.enterGiftCodeFailed = 0;
  return std::nullopt;
}

// Missing and unreadable stamps both come back as 0, which LockMinutesLeft treats as "start the
// lock now" and not as an expired lock.
std::int64_t GiftCodeEvent::LockStamp() {
  const std::string text = hm::Prefs::Current().GetString(kLockKey, "");
  try {
    return text.empty() ? 0 : std::stoll(text);
  } catch (const std::exception&) {
    hm::LogError("gift code: the lock stamp \"" + text + "\" is unreadable; the lock starts again");
    return 0;
  }
}

void GiftCodeEvent::SetLockStamp(std::int64_t utcSeconds) {
  hm::PrefsStore& store = hm::Prefs::Current();
  store.SetString(kLockKey, std::to_string(utcSeconds));
  // Saved at once, so that quitting right after the fifth failure does not drop the lock.
  store.Save();
}

// Reads the last word as an amount and the words before it as the command: "skin p90 5" adds 5
// parts to skin 1 of the P90. False means nothing was granted, and BtnOKClick then treats the text
// as an ordinary gift code.
bool GiftCodeEvent::RunDeveloperCommand(HSystem& sys, const std::string& typed) {
  const std::vector<std::string> words = Words(typed);
  if (words.size() == 2 && words[0] == "gloves" && words[1] == "halloween") {
    hm::LogInfo("gift code: the boss challenge's glove reward waits for the live event in this build");
    return false;
  }
  // The shortest command with an amount has three words, so the two-word one has to be tested
  // above this line.
  if (words.size() < 3) return false;
  const std::optional<std::int32_t> n = Integer(words.back());
  if (!n) return false;
  std::string head;
  // Joins all words but the last with single blanks, the form in which the table keeps its
  // commands.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) head += (i ? " " : "") + words[i];
  if (head == "skin crossbow") {
    sys.AddSkinPart(18, 0, *n, false);
    sys.SaveGame();
    return true;
  }
  for (const SkinCommand& c : kSkinCommands) {
    if (head != c.words) continue;
    SkinData& record = sys.userData.gunSkinData[c.gun];
    record.AddPart(c.skin, *n);
    // If the skin is still not enabled after the new parts, the gun's current index goes back to
    // 0, so that it does not point at a skin that cannot be worn.
    if (!record.IsEnable(c.skin)) record.CurrentIndex = 0;
    sys.SaveGame();
    return true;
  }
  return false;
}

// The order of the tests matters: input warnings come first and leave lastInputCode alone,
// developer commands come before the lock and so work while it runs, and the used-code test saves
// a server request.
void GiftCodeEvent::BtnOKClick() {
  HSystem* sys = HSystem::Existing();
  const hm::UIInput* input = inCode.Get();
  if (!sys || !input) return;
  const std::string typed = input->value();
  if (typed.empty()) return Warn(kTextEmpty);
  if (typed == lastInputCode) return Warn(kTextRepeat);
  lastInputCode = typed;
  if (hm::UILabel* l = noticeWarning.Get()) l->sceneObject()->SetActive(false);
  if (sys->isUseCheat && RunDeveloperCommand(*sys, typed)) return;
  if (const auto minutes = LockMinutesLeft(*sys, hm::Clock::UnixSeconds())) {
    return Box(Format(kTextLocked, {std::int64_t{*minutes}}));
  }
  if (sys->CheckUsedGiftCode(typed)) return Box(HUtil::GetString(kTextNothing));
  // One request at a time: the reply pays the code it was sent for.
  if (pendingCode) return;
  Send(typed);
}

// The game server's logic port of the build settings; its default is the codes' usual port.
std::string GiftCodeEvent::GiftCodePort() {
  const std::string& port = NetworkInfos::Instance().SERVER_LOGIC_PORT_FINAL;
  return port.empty() ? std::string(kPort) : port;
}

// The deadline and the waiting box are set up before the link is looked for, so the path without a
// link can be cleaned up by OnReply like a failed transfer.
void GiftCodeEvent::Send(const std::string& code) {
  giftcodeTimeOut = hm::Time::time() + kWaitSeconds;
  if (HMessageBox* box = HMessageBox::instance()) box->Show(HMessageType::Blank, "", "Please wait", CloseBox, {});
  DataNetworkTransfer::HttpClient* link = DataNetworkTransfer::HttpClient::Existing();
  if (!link) {
    hm::LogWarning("gift code: no game-server link; nothing is sent");
    // Any transport value other than 1 makes OnReply close the waiting box and clear the deadline;
    // the empty byte list is not read on that path.
    return OnReply(code, 901, {});
  }
  FBEncode record;
  record.addString(kKeyCode, code);
  record.addString(kKeyPlatform, HUtil::CurrentPlatformToString());
  // Set before SendCmd, because a reply delivered during that call would clear it first and a
  // later assignment would leave the box waiting for good.
  pendingCode = code;
  // The box may be destroyed before the reply comes, so the callback holds a Ref and tests it; the
  // code is captured by value because the parameter is only a reference.
  hm::Ref<GiftCodeEvent> self(this);
  link->SendCmd(HMCmd::HM_CMD_CHECK_REDEEM_CODE, record.toByteArray(),
                [self, code](std::int32_t transport, const std::vector<std::uint8_t>& bytes) {
                  if (GiftCodeEvent* box = self.Get()) box->OnReply(code, transport, bytes);
                },
                NetworkInfos::Instance().SERVER_LOGIC_DOMAIN_FINAL, GiftCodePort());
}

// A failed transfer just closes the waiting box, while an unreadable or invalid reply is told to
// the player. Neither counts towards the lock.
void GiftCodeEvent::OnReply(const std::string& code, std::int32_t transport, const std::vector<std::uint8_t>& bytes) {
  // Cleared before any return, so that each outcome lets the next code be sent.
  pendingCode.reset();
  if (transport != 1) {
    CloseBox();
    giftcodeTimeOut = -1.0f;
    return;
  }
  FBDecode reply;
  bool decoded = false;
  try {
    decoded = reply.decode(bytes);
  } catch (const std::exception& e) {
    // A throwing decode and one that returns false meet in the same test below; nothing from a
    // half-read record is used.
    hm::LogError(std::string("gift code: the reply cannot be read: ") + e.what());
  }
  if (!decoded) {
    hm::LogError("gift code: the reply cannot be read; nothing is granted");
    return Box(HUtil::GetString(kTextInvalid));
  }
  // A missing field reads as -1 and so counts as invalid; only an explicit 1 goes on to the
  // rewards.
  if (reply.getInt(kKeyValid, -1) != 1) return Box(HUtil::GetString(kTextInvalid));
  DoRewardsForGiftCode(code, reply.getInt(kKeyType, -1), reply.getInt(kKeyAmount, -1), reply.getString(kKeyGun, ""));
}

// Pays according to the type. An amount below 1, which includes the -1 of a missing field, is a
// failed try. An unknown type falls to the default branch and grants nothing.
void GiftCodeEvent::DoRewardsForGiftCode(const std::string& code, std::int32_t type, std::int32_t amount,
                                         const std::string& gunName) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  if (amount < 1) {
    sys->enterGiftCodeFailed += 1;
    // With a maximum of 5 this holds from the fifth failure on: four earlier ones plus this one
    // give 5 > 4, and the lock is stamped.
    if (sys->enterGiftCodeFailed > MAX_ENTERING_GIFT_CODE - 1) {
      sys->realTimeLockGiftCode = hm::Time::realtimeSinceStartup();
      SetLockStamp(hm::Clock::UnixSeconds());
    }
    return Box(HUtil::GetString(kTextNothing));
  }
  // Run after the payment, so that one save holds both the money or tokens and the mark that the
  // code is used.
  const auto redeemed = [&] {
    sys->AddUsedGiftCode(code);
    sys->SaveGame();
  };
  switch (static_cast<GiftCodeType>(type)) {
    case GiftCodeType::PAYMONEY:
      sys->AddPayMoney(amount);
      redeemed();
      return Box(Format(kTextGold, {std::int64_t{amount}}));
    case GiftCodeType::GAMEMONEY:
      sys->AddGameMoney(amount, -1);
      redeemed();
      return Box(Format(kTextCash, {std::int64_t{amount}}));
    case GiftCodeType::EVENT_HALLOWEEN16_TOKEN:
      sys->AddLazyEventTokens(amount, true);
      redeemed();
      return Box(Format(kTextEventGrant, {std::int64_t{amount}, EventStatics::eventTokenName}));
    // For a skin the amount is the skin's number and not a quantity: 2 means skin 2 of the named
    // gun.
    case GiftCodeType::GUN_SKIN: {
      const std::string name = GunInfos::GetCorrectGunName(gunName);
      const auto weapons = ConfigManager::instance().configItem();
      // The name is checked before the lookup; a null weapon is then caught together with missing
      // skin tables by the test below.
      const auto weapon = weapons && GunInfos::IsValidGunName(name) ? weapons->GetConfigByName(name) : nullptr;
      const auto skins = ConfigManager::instance().configItemSkin();
      // A skin the gun does not have grants nothing.
      if (!weapon || !skins || !skins->GetSkinRecord(weapon->picName, amount)) {
        hm::LogWarning("gift code: no skin " + std::to_string(amount) + " of gun \"" + name + "\"");
        return Box(HUtil::GetString(kTextNothing));
      }
      sys->UnlockGunByEvent(weapon->idItem, amount);
      sys->SaveGame();
      return Box(Format(kTextEventGrant, {std::string("skin"), name}));
    }
    default:
      return Box(HUtil::GetString(kTextNothing));
  }
}

// Closes the waiting box 20 seconds after a request if nothing has cleared the deadline; a
// negative value means that no deadline is running.
void GiftCodeEvent::FixedUpdate() {
  if (giftcodeTimeOut < 0.0f || hm::Time::time() < giftcodeTimeOut) return;
  CloseBox();
  giftcodeTimeOut = -1.0f;
}

void GiftCodeEvent::Register() {
  hm::ComponentRegistry::Register<GiftCodeEvent>("GiftCodeEvent");
  hm::Messages<GiftCodeEvent>::On("BtnOKClick", &GiftCodeEvent::BtnOKClick);
  hm::Messages<GiftCodeEvent>::On("BtnCancelClick", &GiftCodeEvent::BtnCancelClick);
}

namespace {

// A free function for the two layers below, apart from the member Box(text). It may return null,
// and the layers then pass the call on to the one beneath.
GiftCodeEvent* Box() { return FindOrDrawScreen<GiftCodeEvent>(hm::World::Current(), GiftCodeEvent::kTemplate); }

class GiftCodeScreens final : public MapScreensLayer {
 public:
  void OpenGiftCode() override {
    if (GiftCodeEvent* box = Box()) box->ShowMe();
    else Prev().OpenGiftCode();
  }
};

class GiftCodeShell final : public ShellServicesLayer {
 public:
  void ShowGiftCode() override {
    if (GiftCodeEvent* box = Box()) box->ShowMe();
    else Prev().ShowGiftCode();
  }
};

// Function-local statics live until the program ends, so the references given to LayerOn stay
// valid after InstallGiftCode returns.
GiftCodeScreens& Screens() {
  static GiftCodeScreens layer;
  return layer;
}
GiftCodeShell& Shell() {
  static GiftCodeShell layer;
  return layer;
}

}  // namespace

void InstallGiftCode() {
  GiftCodeEvent::Register();
  LayerOn<MapScreens>(Screens());
  LayerOn<ShellServices>(Shell());
}

}  // namespace VIrizuzu
