/*
 * Turns the animation tables' text cells into typed values. The column and condition parsers cut
 * their input with SplitDroppingEmpty, so empty pieces are gone before anything is counted or
 * indexed, and an unreadable number or boolean throws AnimationTableError instead of becoming a
 * default. Nothing is kept between calls, and results own their strings, so the source text may be
 * freed afterwards.
 */
#include "game/zombies/AnimationParse.h"

#include <array>
#include <cctype>
#include <utility>

#include "game/framework/util/TextSplit.h"
#include "game/framework/util/Utils.h"

namespace VIrizuzu {
namespace {

using GFramework::SplitDroppingEmpty;

struct Keyword {
  std::string_view text;
  AnimationStateType type;
};

// In the order they are tried.
constexpr std::array<Keyword, 4> kContained = {{
    {"Move", AnimationStateType::Move},
    {"Attack", AnimationStateType::Attack},
    {"Throw", AnimationStateType::Throw},
    {"PowHit", AnimationStateType::PowHit},
}};
// Compared with the entire column, so the order here does not matter and "AppearJump" cannot catch
// "AppearJumpTube".
constexpr std::array<Keyword, 18> kWhole = {{
    {"BeHit", AnimationStateType::BeHit},
    {"Dead", AnimationStateType::Dead},
    {"AppearClimbUp", AnimationStateType::AppearClimbUp},
    {"AppearCreepOut", AnimationStateType::AppearCreepOut},
    {"AppearFallDown", AnimationStateType::AppearFallDown},
    {"AppearJumpLeft", AnimationStateType::AppearJumpLeft},
    {"AppearJumpRight", AnimationStateType::AppearJumpRight},
    {"ChangeState", AnimationStateType::ChangeState},
    {"AppearJumpWindow1", AnimationStateType::AppearJumpWindow1},
    {"AppearJumpWindow2", AnimationStateType::AppearJumpWindow2},
    {"AppearJumpWindow3", AnimationStateType::AppearJumpWindow3},
    {"AppearJumpWindow4", AnimationStateType::AppearJumpWindow4},
    {"AppearJumpTube", AnimationStateType::AppearJumpTube},
    {"AppearJumpContainer", AnimationStateType::AppearJumpContainer},
    {"AppearJumpLancan", AnimationStateType::AppearJumpLancan},
    {"AppearJump", AnimationStateType::Jump},
    {"AppearAngry", AnimationStateType::Angry},
    {"Idle", AnimationStateType::Idle},
}};

// The where argument only labels the error, so a bad cell can be traced to its kind of column.
float ReadFloat(std::string_view text, std::string_view where) {
  const auto v = GFramework::Utils::ParseFloat(text);
  if (!v) throw AnimationTableError(std::string(where) + ": \"" + std::string(text) + "\" is not a number");
  return *v;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Ignores case and surrounding whitespace: " True " reads as true, while "1" throws. Only the
// input is lowered, so the words passed to same must be lower case.
bool ReadBool(std::string_view text) {
  const std::string_view t = Trimmed(text);
  auto same = [t](std::string_view word) {
    if (t.size() != word.size()) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
    }
    return true;
  };
  if (same("true")) return true;
  if (same("false")) return false;
  throw AnimationTableError("condition value \"" + std::string(text) + "\" is not a boolean");
}

// T comes from the value argument and selects the ConditionItem alternative, so an int32_t becomes
// ConditionCompare<int32_t>. The operator is stored unchecked.
template <class T>
ConditionCompare<T> Comparison(std::string_view name, std::string_view op, T value) {
  return ConditionCompare<T>{std::string(name), value, std::string(op)};
}

}  // namespace

StateTypeColumn ParseStateTypeColumn(std::string_view column) {
  StateTypeColumn out;
  const auto pieces = SplitDroppingEmpty(column, '|');
  if (pieces.size() >= 2) {
    // Piece 0 is the keyword; "Attack|0.3|0.6" leaves {0.3, 0.6}. This runs before any keyword is
    // matched, so a bad number throws even in a column that would end up as None.
    for (std::size_t i = 1; i < pieces.size(); ++i) out.eventInfos.push_back(ReadFloat(pieces[i], "state type"));
  }
  // The first hit wins, so a column containing both "Move" and "Attack" is a Move and must carry a
  // speed.
  for (const Keyword& k : kContained) {
    if (column.find(k.text) == std::string_view::npos) continue;
    out.type = k.type;
    if (k.type == AnimationStateType::Move) {
      if (out.eventInfos.empty()) throw AnimationTableError("state type \"" + std::string(column) + "\" needs its speed");
      // The speed also stays in eventInfos: "Move|1.5" gives speed 1.5 and eventInfos {1.5}.
      out.speed = out.eventInfos.front();
    }
    return out;
  }
  for (const Keyword& k : kWhole) {
    if (column == k.text) {
      out.type = k.type;
      return out;
    }
  }
  return out;
}

AnimPlayMode ParsePlayMode(std::string_view text) {
  if (text == "Blend") return AnimPlayMode::Blend;
  if (text == "Play") return AnimPlayMode::Play;
  return AnimPlayMode::CrossFade;
}

std::vector<ConditionItem> ParseConditionText(std::string_view text) {
  std::vector<ConditionItem> items;
  for (std::string_view item : SplitDroppingEmpty(text, ',')) {
    std::vector<std::string_view> fields;
    // Splitting at "<" turns "<int><CurrentStatus><==><2>" into "int>", "CurrentStatus>", "==>"
    // and "2>"; splitting those at ">" leaves the four bare fields. An empty "<>" adds no field,
    // so it lowers the count checked below.
    for (std::string_view part : SplitDroppingEmpty(item, '<')) {
      for (std::string_view field : SplitDroppingEmpty(part, '>')) fields.push_back(field);
    }
    // Must come before the four-field check, which would reject the two fields of "<ExitTime><3>".
    if (item.find("ExitTime") != std::string_view::npos) {
      if (fields.size() != 2) continue;
      const auto state = GFramework::Utils::ParseInt32(fields[1]);
      if (!state) throw AnimationTableError("exit-time state \"" + std::string(fields[1]) + "\" is not a number");
      items.emplace_back(ConditionExitTime{*state});
      continue;
    }
    // The count is checked before the type, so an item of unknown type is dropped only if it has
    // four fields; otherwise it throws too.
    if (fields.size() != 4) throw AnimationTableError("Format exception. Wrong condition !!!");
    const std::string_view type = fields[0], name = fields[1], op = fields[2], value = fields[3];
    if (type == "bool") {
      items.emplace_back(Comparison(name, op, ReadBool(value)));
    } else if (type == "int") {
      const auto v = GFramework::Utils::ParseInt32(value);
      if (!v) throw AnimationTableError("condition value \"" + std::string(value) + "\" is not an integer");
      items.emplace_back(Comparison(name, op, *v));
    } else if (type == "float") {
      items.emplace_back(Comparison(name, op, ReadFloat(value, "condition value")));
    }
  }
  return items;
}

}  // namespace VIrizuzu
