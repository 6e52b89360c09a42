#pragma once
// A battle that has just ended: HSystem with a profile that may save, a battle driver with its
// configuration and reward lists, and a lucky-gift table chosen by the test.
#include <memory>
#include <string>
#include <variant>

#include "game/battle/Gameplay.h"
#include "game/battle/result/ControlResult.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {

inline std::shared_ptr<ConfigLuckyMissionGiftRecord> Line(eTypeLuckyGift kind, int value, int number) {
  auto line = std::make_shared<ConfigLuckyMissionGiftRecord>();
  line->typeGift = kind;
  line->Type = static_cast<uint8_t>(kind);
  line->value = static_cast<uint8_t>(value);
  line->number = number;
  return line;
}

class ResultFixture : public ProfileFixture {
 public:
  using ProfileFixture::harness;
  using ProfileFixture::sys;
  using ProfileFixture::UseTableText;
  using ProfileFixture::prefs;

  ResultFixture() {
    gameplay = harness.Create("Gameplay")->AddComponent<Gameplay>();
    config = std::make_shared<BattleConfig>();
    config->gamemoney = 100;
    config->paymoney = 5;
    gameplay->currBattle = config;
    gameplay->ClearRewards();
    sys().userData.gameMoney = 1000;
    sys().userData.payMoney = 50;
    sys().isGameStarted = true;
    Lucky("");
    harness.Step(1);  // the system's own start-up runs first
    AllowSaving();
    sys()._gamecurstate = sys().gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
  }

  // Lucky-gift rows "Type value number percent" after the header; percent 100 always draws.
  void Lucky(const std::string& rows) {
    UseTableText<ConfigLuckyMissionGift>("configluckymissiongift", "ID\tType\tvalue\tnumber\tpercent\n" + rows);
  }

  std::string Saved(const std::string& key) const {
    const auto& saved = prefs.Saved();
    const auto it = saved.find(key);
    if (it == saved.end()) return "<none>";
    return std::visit(
        [](const auto& v) -> std::string {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
          else return std::to_string(v);
        },
        it->second);
  }

  // Ends the battle and runs until the result has been laid out.
  ControlResult& EndAndSettle(bool win) {
    if (win) gameplay->Win("test");
    else gameplay->Lose("test");
    ControlResult* result = ControlResult::Find();
    EXPECT_NE(result, nullptr);
    harness.Step(win ? 125 : 305);
    EXPECT_TRUE(result->settled);
    return *result;
  }

  Gameplay* gameplay = nullptr;
  std::shared_ptr<BattleConfig> config;
};

// One battle of a table of cases, each with its own world and profile.
class Battle final : public ResultFixture {
  void TestBody() override {}
};

}  // namespace VIrizuzu::test
