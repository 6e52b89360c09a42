// Makes the zombies' shared animation content from one description (content.json beside this
// file): the human biped skeleton as a template, clips authored as key poses written in the
// engine's clip format, and per animation set its three tables. Rerunning gives the same files.
//
//   zombie_content <repository root>
#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/render/Mesh.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// ---- the skeleton ----

struct Bone {
  std::string name;    // without the "Bip001 " prefix, except the root "Bip001"
  std::string parent;  // empty for the root
  float x, y, z;       // local offset, metres (x right, y up, z forward)
};

// The biped's bones carry the "Bip001 " prefix; the bat's "Bone..." names are used as they are.
std::string FullName(const std::string& bone) {
  return bone == "Bip001" || bone.rfind("Bone", 0) == 0 ? bone : "Bip001 " + bone;
}

// One side's arm and leg, mirrored by the sign of x (R is +x).
void AddSide(std::vector<Bone>& bones, const std::string& s, float x) {
  const std::string p = s + " ";
  bones.push_back({p + "Clavicle", "Neck", 0.06f * x, -0.02f, 0.0f});
  bones.push_back({p + "UpperArm", p + "Clavicle", 0.12f * x, 0.0f, 0.0f});
  bones.push_back({p + "Forearm", p + "UpperArm", 0.28f * x, 0.0f, 0.0f});
  bones.push_back({p + "Hand", p + "Forearm", 0.25f * x, 0.0f, 0.0f});
  bones.push_back({p + "Finger0", p + "Hand", 0.03f * x, -0.01f, 0.03f});
  bones.push_back({p + "Finger01", p + "Finger0", 0.03f * x, 0.0f, 0.0f});
  bones.push_back({p + "Finger02", p + "Finger01", 0.02f * x, 0.0f, 0.0f});
  bones.push_back({p + "Finger0Nub", p + "Finger02", 0.02f * x, 0.0f, 0.0f});
  bones.push_back({p + "Finger1", p + "Hand", 0.08f * x, 0.0f, 0.0f});
  bones.push_back({p + "Finger11", p + "Finger1", 0.03f * x, 0.0f, 0.0f});
  bones.push_back({p + "Finger12", p + "Finger11", 0.02f * x, 0.0f, 0.0f});
  bones.push_back({p + "Finger1Nub", p + "Finger12", 0.02f * x, 0.0f, 0.0f});
  bones.push_back({p + "Thigh", "Spine", 0.1f * x, -0.08f, 0.0f});
  bones.push_back({p + "Calf", p + "Thigh", 0.0f, -0.45f, 0.0f});
  bones.push_back({p + "Foot", p + "Calf", 0.0f, -0.42f, 0.0f});
  bones.push_back({p + "Toe0", p + "Foot", 0.0f, -0.06f, 0.12f});
  bones.push_back({p + "Toe0Nub", p + "Toe0", 0.0f, 0.0f, 0.05f});
}

std::vector<Bone> HumanBiped() {
  std::vector<Bone> bones = {
      {"Bip001", "", 0.0f, 1.0f, 0.0f},          {"Footsteps", "Bip001", 0.0f, -1.0f, 0.0f},
      {"Pelvis", "Bip001", 0.0f, 0.0f, 0.0f},    {"Spine", "Pelvis", 0.0f, 0.08f, 0.0f},
      {"Spine1", "Spine", 0.0f, 0.15f, 0.0f},    {"Spine2", "Spine1", 0.0f, 0.15f, 0.0f},
      {"Neck", "Spine2", 0.0f, 0.18f, 0.0f},     {"Head", "Neck", 0.0f, 0.1f, 0.0f},
      {"HeadNub", "Head", 0.0f, 0.2f, 0.0f},
  };
  AddSide(bones, "R", 1.0f);
  AddSide(bones, "L", -1.0f);
  return bones;
}

// The quadruped: the trunk runs forward (+z) from the pelvis; hind legs hang from the spine with a
// hock ("HorseLink"), fore legs from the neck's clavicles, and the head sits on two neck bones.
void AddDogSide(std::vector<Bone>& bones, const std::string& s, float x) {
  const std::string p = s + " ";
  bones.push_back({p + "Thigh", "Spine", 0.09f * x, -0.04f, -0.02f});
  bones.push_back({p + "Calf", p + "Thigh", 0.0f, -0.2f, 0.06f});
  bones.push_back({p + "HorseLink", p + "Calf", 0.0f, -0.14f, -0.08f});
  bones.push_back({p + "Foot", p + "HorseLink", 0.0f, -0.12f, 0.02f});
  bones.push_back({p + "Toe0", p + "Foot", 0.0f, -0.04f, 0.05f});
  bones.push_back({p + "Clavicle", "Neck", 0.08f * x, -0.06f, -0.04f});
  bones.push_back({p + "UpperArm", p + "Clavicle", 0.0f, -0.08f, 0.0f});
  bones.push_back({p + "Forearm", p + "UpperArm", 0.0f, -0.2f, 0.02f});
  bones.push_back({p + "Hand", p + "Forearm", 0.0f, -0.18f, 0.0f});
  bones.push_back({p + "Finger0", p + "Hand", 0.0f, -0.04f, 0.03f});
  bones.push_back({p + "Finger01", p + "Finger0", 0.0f, 0.0f, 0.03f});
  bones.push_back({p + "Finger0Nub", p + "Finger01", 0.0f, 0.0f, 0.02f});
}

std::vector<Bone> DogSkeleton() {
  std::vector<Bone> bones = {
      {"Bip001", "", 0.0f, 0.62f, 0.0f},          {"Footsteps", "Bip001", 0.0f, -0.62f, 0.0f},
      {"Pelvis", "Bip001", 0.0f, 0.0f, -0.3f},    {"Spine", "Pelvis", 0.0f, 0.02f, 0.08f},
      {"Spine1", "Spine", 0.0f, 0.02f, 0.18f},    {"Spine2", "Spine1", 0.0f, 0.0f, 0.18f},
      {"Neck", "Spine2", 0.0f, 0.04f, 0.1f},      {"Neck1", "Neck", 0.0f, 0.1f, 0.08f},
      {"Head", "Neck1", 0.0f, 0.06f, 0.08f},      {"HeadNub", "Head", 0.0f, 0.0f, 0.2f},
      {"Tail", "Pelvis", 0.0f, 0.04f, -0.06f},    {"Tail1", "Tail", 0.0f, 0.06f, -0.16f},
  };
  AddDogSide(bones, "R", 1.0f);
  AddDogSide(bones, "L", -1.0f);
  return bones;
}

// The bat: a body chain with the head and two wings on its middle, each wing a chain of four bones
// and a tip of two (the ragdoll's bat layout).
std::vector<Bone> BatSkeleton() {
  std::vector<Bone> bones = {
      {"Bone001", "", 0.0f, 0.0f, 0.0f},          {"Bone002", "Bone001", 0.0f, 0.0f, -0.12f},
      {"Bone003", "Bone002", 0.0f, 0.0f, 0.1f},   {"Bone004", "Bone003", 0.0f, 0.0f, 0.1f},
      {"Bone005", "Bone004", 0.0f, 0.02f, 0.1f},  {"Bone006", "Bone005", 0.0f, 0.02f, 0.08f},
      {"Bone007_delete", "Bone006", 0.0f, 0.0f, 0.1f},
  };
  for (const auto& [first, x] : {std::pair{16, -1.0f}, std::pair{29, 1.0f}}) {
    std::string parent = "Bone004";
    for (int i = 0; i < 6; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "Bone%03d", first + i);
      const float reach = i < 4 ? 0.12f : 0.16f;
      bones.push_back({name, parent, reach * x, 0.0f, i < 4 ? 0.0f : -0.04f});
      parent = name;
    }
  }
  return bones;
}

bool IsDog(const json& spec) { return spec.value("skeleton", "Human") == "Dog"; }
bool IsBat(const json& spec) { return spec.value("skeleton", "Human") == "Bat"; }

json BoneNode(const std::vector<Bone>& bones, const Bone& bone) {
  json node = {{"name", FullName(bone.name)}, {"position", {bone.x, bone.y, bone.z}}};
  json children = json::array();
  for (const Bone& b : bones) {
    if (b.parent == bone.name) children.push_back(BoneNode(bones, b));
  }
  if (!children.empty()) node["children"] = children;
  return node;
}

// Bone name (short or full) -> path from the model's root.
std::map<std::string, std::string> BonePaths(const std::vector<Bone>& bones) {
  std::map<std::string, std::string> parentOf, paths;
  for (const Bone& b : bones) parentOf[b.name] = b.parent;
  for (const Bone& b : bones) {
    std::string path = FullName(b.name);
    for (std::string p = b.parent; !p.empty(); p = parentOf[p]) path = FullName(p) + "/" + path;
    paths[b.name] = path;
    paths[FullName(b.name)] = path;
  }
  return paths;
}

// ---- clips from key poses ----

float Number(const json& v, const std::string& where) {
  if (!v.is_number()) Fail(where + ": a number is needed");
  return v.get<float>();
}

std::array<float, 3> Triple(const json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 3) Fail(where + ": three numbers are needed");
  return {Number(v[0], where), Number(v[1], where), Number(v[2], where)};
}

// Every bone a key names gets one curve; a key that leaves a bone out holds its previous pose
// (its rest pose, 0, before the first mention). Keys ease in and out.
std::shared_ptr<hm::AnimationClip> MakeClip(const json& spec, const std::map<std::string, std::string>& paths) {
  auto made = std::make_shared<hm::AnimationClip>();
  hm::AnimationClip& clip = *made;
  const std::string name = spec.at("name").get<std::string>();
  clip.SetName(name);
  hm::WrapMode wrap = hm::WrapMode::Default;
  if (!hm::ParseWrapMode(spec.value("wrapMode", "Default"), wrap)) Fail(name + ": unknown wrapMode");
  clip.SetWrapMode(wrap);
  const auto& keys = spec.at("keys");
  std::set<std::string> named;
  for (const auto& key : keys) {
    const json pose = key.value("pose", json::object());
    for (const auto& [bone, value] : pose.items()) named.insert(bone);
    if (key.contains("root")) named.insert("@root");
  }
  for (const std::string& bone : named) {
    const bool root = bone == "@root";
    const auto path = paths.find(root ? "Bip001" : bone);
    if (path == paths.end()) Fail(name + ": no bone \"" + bone + "\"");
    hm::ClipCurve curve;
    curve.path = path->second;
    curve.property = root ? hm::ClipProperty::LocalPosition : hm::ClipProperty::LocalEuler;
    std::array<std::vector<hm::Keyframe>, 3> channel;
    std::array<float, 3> last = root ? std::array<float, 3>{0.0f, 1.0f, 0.0f} : std::array<float, 3>{0, 0, 0};
    for (const auto& key : keys) {
      const float t = Number(key.at("time"), name + " time");
      const json* v = nullptr;
      if (root && key.contains("root")) v = &key["root"];
      if (!root && key.contains("pose") && key["pose"].contains(bone)) v = &key["pose"][bone];
      if (v) last = Triple(*v, name + " " + bone);
      for (int i = 0; i < 3; ++i) channel[static_cast<size_t>(i)].emplace_back(t, last[static_cast<size_t>(i)], 0.0f, 0.0f);
    }
    for (int i = 0; i < 3; ++i) curve.channels[static_cast<size_t>(i)] = hm::AnimationCurve(channel[static_cast<size_t>(i)]);
    clip.AddCurve(std::move(curve));
  }
  clip.SetLength(Number(spec.at("length"), name + " length"));
  for (const auto& e : spec.value("events", json::array())) {
    hm::AnimationEvent event;
    event.time = Number(e.at("time"), name + " event time");
    event.functionName = e.at("function").get<std::string>();
    clip.AddEvent(std::move(event));
  }
  return made;
}

// ---- tables of a set ----

std::string FloatText(float v) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), v);
  return ec == std::errc{} ? std::string(buffer, end) : "0";
}

struct SetTables {
  std::string animations, states, transitions;
};

// States in order, each with its clip (rows of distinct clips in first-use order); transitions
// name their states, "*" for any state.
SetTables MakeSet(const json& spec) {
  SetTables out;
  out.animations = "id\tname\tfileName\twrapMode\tlayer\n";
  out.states = "id\tname\tanimID\ttype\n";
  out.transitions = "id\tsourceStateID\tdestStateID\tcondition\tplayMode\tfadeLength\n";
  std::map<std::string, int> clipRow, stateId;
  for (const auto& s : spec.at("states")) {
    const std::string clipName = s.at("clip").get<std::string>();
    if (!clipRow.contains(clipName)) {
      const int row = static_cast<int>(clipRow.size());
      clipRow[clipName] = row;
      out.animations += std::to_string(row) + "\t" + clipName + "\t" + s.at("file").get<std::string>() + "\t" +
                        s.value("wrap", "Once") + "\t" + std::to_string(s.value("layer", 0)) + "\n";
    }
    const int id = static_cast<int>(stateId.size());
    const std::string stateName = s.at("name").get<std::string>();
    if (!stateId.emplace(stateName, id).second) Fail("state \"" + stateName + "\" twice");
    out.states += std::to_string(id) + "\t" + stateName + "\t" + std::to_string(clipRow[clipName]) + "\t" +
                  s.at("type").get<std::string>() + "\n";
  }
  auto idOf = [&](const std::string& state) {
    if (state == "*") return -1;
    const auto it = stateId.find(state);
    if (it == stateId.end()) Fail("transition names an unknown state \"" + state + "\"");
    return it->second;
  };
  int row = 0;
  for (const auto& t : spec.at("transitions")) {
    out.transitions += std::to_string(row++) + "\t" + std::to_string(idOf(t.at("from"))) + "\t" +
                       std::to_string(idOf(t.at("to"))) + "\t" + t.at("when").get<std::string>() + "\t" +
                       t.value("mode", "CrossFade") + "\t" + FloatText(t.value("fade", 0.0f)) + "\n";
  }
  return out;
}

// ---- models: boxes rigid on their bones ----

// Model-space rest positions of the bones (the template root is the model's origin).
std::map<std::string, hm::Vector3> RestPositions(const std::vector<Bone>& bones) {
  std::map<std::string, hm::Vector3> at;
  for (const Bone& b : bones) {  // parents come first
    const hm::Vector3 parent = b.parent.empty() ? hm::Vector3{} : at.at(b.parent);
    at[b.name] = parent + hm::Vector3{b.x, b.y, b.z};
  }
  return at;
}

struct Part {
  std::string bone;
  int submesh;  // the cutting order: 0 right leg, 1 body, 2 right arm, 3 head, 4 left leg, 5 left arm
  hm::Vector3 center, size;  // relative to the bone
  std::string color;         // a slot of the model's palette
  std::string levels;        // the levels that carry it, of "HML"
};

// One side's limbs; x mirrors with the side (R is +x).
void AddLimbs(std::vector<Part>& parts, const std::string& s, float x, int leg, int arm) {
  const std::string p = s + " ";
  parts.push_back({p + "Thigh", leg, {0, -0.225f, 0}, {0.16f, 0.45f, 0.16f}, "bottom", "HML"});
  parts.push_back({p + "Calf", leg, {0, -0.2f, 0}, {0.13f, 0.4f, 0.13f}, "bottom", "HML"});
  parts.push_back({p + "Foot", leg, {0, -0.06f, 0.05f}, {0.11f, 0.08f, 0.25f}, "shoes", "HM"});
  parts.push_back({p + "UpperArm", arm, {0.14f * x, 0, 0}, {0.28f, 0.11f, 0.11f}, "top", "HML"});
  parts.push_back({p + "Forearm", arm, {0.125f * x, 0, 0}, {0.25f, 0.09f, 0.09f}, "sleeve", "HML"});
  parts.push_back({p + "Hand", arm, {0.06f * x, 0, 0}, {0.11f, 0.05f, 0.09f}, "skin", "HM"});
}

std::vector<Part> HumanParts() {
  std::vector<Part> parts;
  AddLimbs(parts, "R", 1.0f, 0, 2);
  parts.push_back({"Pelvis", 1, {0, 0.02f, 0}, {0.34f, 0.2f, 0.2f}, "bottom", "HML"});
  parts.push_back({"Spine1", 1, {0, 0.12f, 0}, {0.38f, 0.38f, 0.22f}, "top", "HML"});
  parts.push_back({"Neck", 1, {0, 0.05f, 0}, {0.1f, 0.1f, 0.1f}, "skin", "H"});
  parts.push_back({"Head", 3, {0, 0.11f, 0.01f}, {0.2f, 0.24f, 0.22f}, "skin", "HML"});
  AddLimbs(parts, "L", -1.0f, 4, 5);
  return parts;
}

// A lean hound: long narrow trunk, deep chest, long muzzle, thin legs and a tail.
std::vector<Part> DogParts() {
  std::vector<Part> parts;
  for (const auto& [s, x, leg, arm] : {std::tuple{"R", 1.0f, 0, 2}, std::tuple{"L", -1.0f, 4, 5}}) {
    const std::string p = std::string(s) + " ";
    parts.push_back({p + "Thigh", leg, {0, -0.1f, 0.03f}, {0.09f, 0.22f, 0.14f}, "top", "HML"});
    parts.push_back({p + "Calf", leg, {0, -0.07f, -0.04f}, {0.06f, 0.17f, 0.06f}, "top", "HML"});
    parts.push_back({p + "HorseLink", leg, {0, -0.06f, 0.01f}, {0.05f, 0.13f, 0.05f}, "bottom", "HM"});
    parts.push_back({p + "Foot", leg, {0, -0.03f, 0.03f}, {0.06f, 0.04f, 0.09f}, "bottom", "HM"});
    parts.push_back({p + "UpperArm", arm, {0, -0.04f, 0}, {0.08f, 0.12f, 0.1f}, "top", "HML"});
    parts.push_back({p + "Forearm", arm, {0, -0.1f, 0}, {0.06f, 0.2f, 0.06f}, "top", "HML"});
    parts.push_back({p + "Hand", arm, {0, -0.06f, 0.02f}, {0.06f, 0.05f, 0.09f}, "bottom", "HM"});
  }
  parts.push_back({"Pelvis", 1, {0, 0.0f, 0.02f}, {0.2f, 0.2f, 0.2f}, "top", "HML"});
  parts.push_back({"Spine1", 1, {0, -0.01f, 0.0f}, {0.2f, 0.22f, 0.36f}, "top", "HML"});
  parts.push_back({"Spine2", 1, {0, -0.03f, 0.05f}, {0.24f, 0.28f, 0.2f}, "chest", "HML"});
  parts.push_back({"Neck1", 1, {0, 0.0f, 0.0f}, {0.1f, 0.16f, 0.1f}, "top", "HM"});
  parts.push_back({"Head", 3, {0, 0.02f, 0.02f}, {0.14f, 0.13f, 0.14f}, "top", "HML"});
  parts.push_back({"Head", 3, {0, -0.02f, 0.13f}, {0.08f, 0.07f, 0.14f}, "snout", "HML"});
  parts.push_back({"Head", 3, {0.045f, 0.09f, -0.01f}, {0.03f, 0.07f, 0.03f}, "bottom", "HM"});
  parts.push_back({"Head", 3, {-0.045f, 0.09f, -0.01f}, {0.03f, 0.07f, 0.03f}, "bottom", "HM"});
  parts.push_back({"Tail1", 1, {0, 0.0f, 0.06f}, {0.04f, 0.04f, 0.2f}, "top", "HM"});
  return parts;
}

hm::Color PaletteColor(const json& palette, const std::string& slot, const std::string& where) {
  const auto it = palette.find(slot);
  if (it == palette.end()) Fail(where + ": no colour \"" + slot + "\"");
  const auto c = Triple(*it, where + " " + slot);
  return {c[0], c[1], c[2], 1.0f};
}

// A box of 24 vertices (flat faces), lit a little from above in its vertex colours.
void AddBox(hm::Mesh& mesh, std::vector<std::vector<std::uint32_t>>& subs, const Part& part, int boneIndex,
            const hm::Vector3& boneAt, const hm::Color& color) {
  auto vertices = mesh.vertices();
  auto normals = mesh.normals();
  auto colors = mesh.colors();
  auto weights = mesh.boneWeights();
  const hm::Vector3 c = boneAt + part.center, h = part.size * 0.5f;
  static constexpr float kFaces[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const auto& f : kFaces) {
    const hm::Vector3 n{f[0], f[1], f[2]};
    // Two axes across the face, ordered so the corners wind outwards.
    const hm::Vector3 u = n.y != 0 ? hm::Vector3{0, 0, 1} : hm::Vector3{0, 1, 0};
    const hm::Vector3 v = hm::Vector3::Cross(n, u);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const float shade = n.y > 0 ? 1.0f : (n.y < 0 ? 0.7f : 0.85f);
    for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
      const hm::Vector3 corner = n + u * a + v * b;
      vertices.push_back(c + hm::Vector3{corner.x * h.x, corner.y * h.y, corner.z * h.z});
      normals.push_back(n);
      colors.push_back({color.r * shade, color.g * shade, color.b * shade, 1.0f});
      hm::BoneWeight w;
      w.boneIndex = {boneIndex, 0, 0, 0};
      w.weight = {1, 0, 0, 0};
      weights.push_back(w);
    }
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) subs[static_cast<std::size_t>(part.submesh)].push_back(base + i);
  }
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::move(normals));
  mesh.SetColors(std::move(colors));
  mesh.SetBoneWeights(std::move(weights));
}

// The bat's body, head and ears, and a wing plane on each wing bone (membranes of the "wing" colour).
std::vector<Part> BatParts() {
  std::vector<Part> parts;
  parts.push_back({"Bone003", 1, {0, 0, 0.02f}, {0.16f, 0.14f, 0.26f}, "top", "HML"});
  parts.push_back({"Bone004", 1, {0, 0, 0.04f}, {0.18f, 0.16f, 0.16f}, "top", "HML"});
  parts.push_back({"Bone006", 3, {0, 0.01f, 0.04f}, {0.11f, 0.1f, 0.12f}, "top", "HML"});
  parts.push_back({"Bone006", 3, {0.035f, 0.08f, 0.0f}, {0.03f, 0.07f, 0.02f}, "bottom", "HM"});
  parts.push_back({"Bone006", 3, {-0.035f, 0.08f, 0.0f}, {0.03f, 0.07f, 0.02f}, "bottom", "HM"});
  for (const auto& [first, x, sub] : {std::tuple{16, -1.0f, 5}, std::tuple{29, 1.0f, 2}}) {
    for (int i = 0; i < 6; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "Bone%03d", first + i);
      const float span = i < 4 ? 0.12f : 0.16f;
      parts.push_back({name, sub, {span * 0.5f * x, 0, -0.06f}, {span, 0.012f, 0.26f - 0.03f * i}, "wing", "HML"});
    }
  }
  return parts;
}

std::vector<Part> ModelParts(const json& model) {
  std::vector<Part> parts = IsBat(model) ? BatParts() : IsDog(model) ? DogParts() : HumanParts();
  for (const auto& e : model.value("extras", json::array())) {
    const auto c = Triple(e.at("center"), "extra center"), z = Triple(e.at("size"), "extra size");
    parts.push_back({e.at("bone").get<std::string>(), e.at("submesh").get<int>(), {c[0], c[1], c[2]},
                     {z[0], z[1], z[2]}, e.at("color").get<std::string>(), e.value("levels", "HML")});
  }
  return parts;
}

// The model at one level: every part the level carries, bound to the whole biped in its order.
// `keep`, when not empty, names the only bones whose parts are made (a remains model).
std::shared_ptr<hm::Mesh> MakeModelMesh(const json& model, char level, const std::vector<Bone>& bones,
                                        const std::set<std::string>& keep = {}) {
  const auto rest = RestPositions(bones);
  const std::string name = model.at("kind").get<std::string>();
  auto made = std::make_shared<hm::Mesh>();
  hm::Mesh& mesh = *made;
  std::vector<std::vector<std::uint32_t>> subs(6);
  for (const Part& part : ModelParts(model)) {
    if (part.levels.find(level) == std::string::npos) continue;
    if (!keep.empty() && !keep.contains(part.bone)) continue;
    const auto bone = std::find_if(bones.begin(), bones.end(), [&](const Bone& b) { return b.name == part.bone; });
    if (bone == bones.end()) Fail(name + ": no bone \"" + part.bone + "\"");
    if (part.submesh < 0 || part.submesh >= 6) Fail(name + ": sub-mesh out of range");
    AddBox(mesh, subs, part, static_cast<int>(bone - bones.begin()), rest.at(part.bone),
           PaletteColor(model.at("palette"), part.color, name));
  }
  std::vector<hm::Matrix4x4> bind;
  for (const Bone& b : bones) bind.push_back(hm::Matrix4x4::Translate(rest.at(b.name) * -1.0f));
  mesh.SetBindposes(std::move(bind));
  mesh.SetSubMeshCount(6);
  for (int s = 0; s < 6; ++s) mesh.SetTriangles(subs[static_cast<std::size_t>(s)], s);
  return made;
}

json* FindNode(json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (!node.contains("children")) return nullptr;
  for (json& child : node["children"]) {
    if (json* found = FindNode(child, name)) return found;
  }
  return nullptr;
}

// The shot capsules on the biped's bones, by the game's builder table: a head sphere, the trunk
// capsules, one capsule per arm and leg segment from bone to child bone. This rig's bones are
// unrotated, so a trunk capsule lies along local z and the head sphere sits halfway up to HeadNub.
float BoneDistance(const std::vector<Bone>& bones, const std::string& a, const std::string& b) {
  // Both are on one chain here (b a descendant of a): sum the offsets from b up to a.
  float x = 0, y = 0, z = 0;
  for (std::string at = b; at != a && !at.empty();) {
    const auto it = std::ranges::find(bones, at, &Bone::name);
    if (it == bones.end()) break;
    x += it->x, y += it->y, z += it->z;
    at = it->parent;
  }
  return std::sqrt(x * x + y * y + z * z);
}

const Bone& FindBone(const std::vector<Bone>& bones, const std::string& name) {
  return *std::ranges::find(bones, name, &Bone::name);
}

// The bat is shot on its body, its head and its two wings.
void AddBatColliders(json& skeleton) {
  int count = 0;
  auto put = [&](const std::string& bone, float radius, float length, int part) {
    json* node = FindNode(skeleton, bone);
    if (!node) Fail("bat: no bone " + bone);
    json collider = {{"type", "FastCollider"}, {"radiusBody", radius}, {"nodes", json::array()}};
    collider["nodes"].push_back({{"name", "Node " + std::to_string(count++)},
                                 {"firstPt", {0, 0, length / 2}},
                                 {"lastPt", {0, 0, -length / 2}},
                                 {"radius", radius}});
    (*node)["components"] = json::array({collider, {{"type", "ZombiePartDetectOnHit"}, {"part", part}}});
  };
  put("Bone004", 0.12f, 0.3f, 2);
  put("Bone006", 0.08f, 0.1f, 1);
  put("Bone017", 0.1f, 0.3f, 8);
  put("Bone030", 0.1f, 0.3f, 32);
}

void AddFastColliders(json& skeleton, const std::vector<Bone>& bones) {
  if (std::ranges::find(bones, std::string("Bone001"), &Bone::name) != bones.end()) {
    AddBatColliders(skeleton);
    return;
  }
  constexpr float kHead = 0.1090137f, kArm = 0.05f, kLeg = 0.07f;
  const float body = std::max({0.08f, BoneDistance(bones, "Pelvis", "Spine") / 2,
                               BoneDistance(bones, "Spine", "Spine1") / 2, BoneDistance(bones, "Spine1", "Spine2") / 2}) +
                     0.01f;
  int count = 0;
  auto put = [&](const std::string& bone, const json& nodeA, int part) {
    json* node = FindNode(skeleton, FullName(bone));
    json& comps = (*node)["components"];
    if (!comps.is_array()) comps = json::array();
    json* collider = nullptr;
    for (json& c : comps) {
      if (c["type"] == "FastCollider") collider = &c;
    }
    if (!collider) {
      comps.push_back({{"type", "FastCollider"}, {"radiusBody", body}, {"nodes", json::array()}});
      comps.push_back({{"type", "ZombiePartDetectOnHit"}, {"part", part}});
      collider = &comps[comps.size() - 2];
    }
    json n = nodeA;
    n["name"] = "Node " + std::to_string(count++);
    (*collider)["nodes"].push_back(n);
  };
  auto straight = [&](const std::string& bone, float radius, float length, float offset, int part) {
    put(bone, {{"firstPt", {offset, 0, length / 2}}, {"lastPt", {offset, 0, -length / 2}}, {"radius", radius}}, part);
  };
  auto boneToBone = [&](const std::string& bone, const std::string& end, float radius, int part) {
    const Bone& e = FindBone(bones, end);
    put(bone, {{"firstPt", {0, 0, 0}}, {"lastPt", {e.x, e.y, e.z}}, {"radius", radius}}, part);
  };
  const float up = BoneDistance(bones, "Head", "HeadNub") / 2;
  put("Head", {{"firstPt", {0, up, 0.00005f}}, {"lastPt", {0, up, -0.00005f}}, {"radius", kHead}}, 1);
  straight("Pelvis", body, 0.24f, 0, 4);
  straight("Spine", body, 0.24f, 0, 4);
  straight("Spine1", body, 0.24f, 0.01f, 4);
  straight("Spine2", body, 0.24f, 0.01f, 2);
  straight("Spine2", body, 0.24f, -0.1f, 2);
  const int parts[2][4] = {{8, 16, 128, 256}, {32, 64, 512, 1024}};
  for (int side = 0; side < 2; ++side) {
    const std::string p = side == 0 ? "L " : "R ";
    boneToBone(p + "UpperArm", p + "Forearm", kArm, parts[side][0]);
    boneToBone(p + "Forearm", p + "Hand", kArm, parts[side][1]);
    boneToBone(p + "Thigh", p + "Calf", kLeg, parts[side][2]);
    const bool hock = std::ranges::find(bones, p + "HorseLink", &Bone::name) != bones.end();
    boneToBone(p + "Calf", p + (hock ? "HorseLink" : "Foot"), kLeg, parts[side][3]);
  }
}

// The zombie template: its kind's component and collider, the biped, one mesh child per level (the
// zombie shows the ones its device supports; bind poses come with the meshes) and a flat "Shadow".
constexpr const char* kSkinMaterial = "Zombies/Materials/ZombieSkin";
constexpr const char* kShadowMaterial = "Zombies/Materials/Shadow";

json MakeZombieTemplate(const json& model, const std::vector<Bone>& bones, const std::vector<std::string>& meshes) {
  json skeleton = BoneNode(bones, bones.front());
  AddFastColliders(skeleton, bones);
  const auto paths = BonePaths(bones);
  json boneRefs = json::array();
  const std::string rootName = FullName(bones.front().name);
  for (const Bone& b : bones) boneRefs.push_back({{"ref", paths.at(b.name)}});
  json children = json::array({skeleton});
  // One plain lit material per sub-mesh; the colours are the mesh's own.
  const json materials = json::array({kSkinMaterial, kSkinMaterial, kSkinMaterial, kSkinMaterial, kSkinMaterial,
                                      kSkinMaterial});
  for (const std::string& path : meshes) {
    children.push_back({{"name", fs::path(path).filename().string()},
                        {"active", false},
                        {"components",
                         {{{"type", "SkinnedMeshRenderer"}, {"materials", materials}},
                          {{"type", "SkinnedMesh"}, {"mesh", path}, {"rootBone", {{"ref", rootName}}},
                           {"bones", boneRefs}}}}});
  }
  children.push_back({{"name", "Shadow"},
                      {"position", {0, 0.013f, 0}},
                      {"rotation", {90, 0, 0}},
                      {"scale", {0.7f, 0.7f, 1}},
                      {"components",
                       {{{"type", "MeshFilter"}, {"primitive", "Quad"}},
                        {{"type", "MeshRenderer"}, {"material", kShadowMaterial}}}}});
  // Pieces a kind hangs on its bones (a mouth, a hand marker), and children of its own.
  const json attachments = model.value("attach", json::array());
  for (const auto& attach : attachments) {
    json* bone = FindNode(children[0], FullName(attach.at("bone").get<std::string>()));
    if (!bone) Fail(model.at("kind").get<std::string>() + ": no bone to attach to");
    (*bone)["children"].push_back(attach.at("node"));
  }
  const json extras = model.value("children", json::array());
  for (const auto& extra : extras) children.push_back(extra);
  if (model.contains("death")) {
    // A boss's death sequence rides on the root bone: the sequence shrinks its own object, which
    // takes the whole skinned body away and leaves the effects under the root in place.
    json sequence = model["death"];
    sequence["type"] = "VIrizuzu.SC_EF_LoadEF_01";
    children[0]["components"].push_back(sequence);
  }
  json component = model.value("props", json::object());
  component["type"] = model.at("component");
  const json collider = model.value("collider", json{{"center", {0, 0.9f, 0}}, {"radius", 0.3f}, {"height", 1.8f}});
  json capsule = {{"type", "CapsuleCollider"}, {"direction", 1}};
  for (const auto& [k, v] : collider.items()) capsule[k] = v;
  if (model.contains("box")) {  // a box the kind fits to its size itself
    capsule = {{"type", "BoxCollider"}};
    for (const auto& [k, v] : model["box"].items()) capsule[k] = v;
  }
  // On the "Zombie" layer (12), which shots cast against before they test the parts.
  json root = {{"name", fs::path(model.at("template").get<std::string>()).stem().string()},
               {"layer", 12},
               {"components", {component, capsule}},
               {"children", children}};
  if (model.contains("scale")) root["scale"] = model["scale"];
  // Companion components of the kind's own beside the zombie's.
  for (const auto& extra : model.value("components", json::array())) root["components"].push_back(extra);
  return root;
}

// ---- files ----

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) Fail("cannot write " + file.string());
}

// ---- loose pieces ----

// The pieces a limb shot off leaves: one sub-mesh of the kind's model each, on a biped of its own
// that the game poses like the zombie, with a box around it for the fall.
int WritePieces(const fs::path& root, const json& spec, const json& entry, const std::vector<Bone>& bones) {
  const std::string kind = entry.at("kind").get<std::string>();
  const auto& models = spec.at("models");
  const auto model = std::find_if(models.begin(), models.end(), [&](const json& m) { return m.at("kind") == kind; });
  if (model == models.end()) Fail("pieces: no model of kind " + kind);
  static constexpr std::pair<const char*, int> kPieces[] = {{"Head", 3}, {"HandL", 5}, {"HandR", 2}, {"LegL", 4}, {"LegR", 0}};
  const auto rest = RestPositions(bones);
  const auto paths = BonePaths(bones);
  const std::string folder = entry.at("folder").get<std::string>();
  const std::string prefix = entry.at("prefix").get<std::string>();
  int written = 0;
  for (const auto& [piece, submesh] : kPieces) {
    std::set<std::string> keep;
    hm::Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Part& part : ModelParts(*model)) {
      if (part.submesh != submesh || part.levels.find('H') == std::string::npos) continue;
      keep.insert(part.bone);
      const hm::Vector3 c = rest.at(part.bone) + part.center, h = part.size * 0.5f;
      lo = {std::min(lo.x, c.x - h.x), std::min(lo.y, c.y - h.y), std::min(lo.z, c.z - h.z)};
      hi = {std::max(hi.x, c.x + h.x), std::max(hi.y, c.y + h.y), std::max(hi.z, c.z + h.z)};
    }
    if (keep.empty()) Fail("pieces: " + kind + " has no parts for " + piece);
    const std::string name = prefix + piece + "_Mesh_01";
    const std::string mesh = folder + "/Meshes/" + name;
    Write(root / "content" / (mesh + ".mesh.json"), hm::WriteMeshJson(*MakeModelMesh(*model, 'H', bones, keep)) + "\n");
    json boneRefs = json::array();
    for (const Bone& b : bones) boneRefs.push_back({{"ref", paths.at(b.name)}});
    const std::string rootName = FullName(bones.front().name);
    const json materials = json::array({kSkinMaterial, kSkinMaterial, kSkinMaterial, kSkinMaterial, kSkinMaterial,
                                        kSkinMaterial});
    const hm::Vector3 centre = (lo + hi) * 0.5f, size = hi - lo;
    const json tmpl = {
        {"name", name},
        {"layer", 17},
        {"components",
         {{{"type", "DropPart"}, {"meshRender", {{"ref", "Mesh"}}}, {"root", {{"ref", rootName}}}},
          {{"type", "BoxCollider"}, {"center", {centre.x, centre.y, centre.z}}, {"size", {size.x, size.y, size.z}}}}},
        {"children",
         {BoneNode(bones, bones.front()),
          {{"name", "Mesh"},
           {"components",
            {{{"type", "SkinnedMeshRenderer"}, {"materials", materials}},
             {{"type", "SkinnedMesh"}, {"mesh", mesh}, {"rootBone", {{"ref", rootName}}}, {"bones", boneRefs}}}}}}}};
    Write(root / "content" / (folder + "/" + name + ".json"), tmpl.dump(1) + "\n");
    ++written;
  }
  return written;
}

// content.json, plus every content_*.json beside it (in name order): a kind kept in a file of its
// own adds its clips, sets, models, victims and files to the shared ones.
json LoadDescription(const fs::path& folder) {
  std::ifstream in(folder / "content.json");
  if (!in) Fail("no content.json in " + folder.string());
  json spec = json::parse(in);
  std::vector<fs::path> extra;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("content_") && entry.path().extension() == ".json") extra.push_back(entry.path());
  }
  std::sort(extra.begin(), extra.end());
  for (const auto& file : extra) {
    std::ifstream more(file);
    const json part = json::parse(more);
    for (const char* list : {"clips", "sets", "models", "victims", "pieces", "wearers", "lifted"}) {
      for (const auto& item : part.value(list, json::array())) spec[list].push_back(item);
    }
    // Held here: items() of a temporary would outlive it.
    const json files = part.value("files", json::object());
    for (const auto& [name, body] : files.items()) {
      if (spec["files"].contains(name)) Fail(file.filename().string() + ": file " + name + " written twice");
      spec["files"][name] = body;
    }
  }
  return spec;
}

int Run(const fs::path& root) {
  const json spec = LoadDescription(root / "tools/zombie_content");

  const auto bones = HumanBiped();
  const auto dogBones = DogSkeleton();
  const auto batBones = BatSkeleton();
  const json skeleton = {{"name", spec.at("skeletonName")}, {"children", {BoneNode(bones, bones.front())}}};
  Write(root / spec.at("skeleton").get<std::string>(), skeleton.dump(1) + "\n");
  const json dogSkeleton = {{"name", "DogSkeleton"}, {"children", {BoneNode(dogBones, dogBones.front())}}};
  Write(root / spec.at("dogSkeleton").get<std::string>(), dogSkeleton.dump(1) + "\n");
  const json batSkeleton = {{"name", "BatSkeleton"}, {"children", {BoneNode(batBones, batBones.front())}}};
  Write(root / spec.at("batSkeleton").get<std::string>(), batSkeleton.dump(1) + "\n");

  const auto paths = BonePaths(bones);
  const auto dogPaths = BonePaths(dogBones);
  const auto batPaths = BonePaths(batBones);
  const fs::path clipFolder = root / spec.at("clipFolder").get<std::string>();
  int clips = 0;
  for (const auto& entry : spec.at("clips")) {
    // A clip "from" another takes its keys, length and wrap mode (and adds its own events).
    json c = entry;
    if (entry.contains("from")) {
      const auto& all = spec.at("clips");
      const auto source = std::find_if(all.begin(), all.end(), [&](const json& o) { return o.at("name") == entry["from"]; });
      if (source == all.end() || source->contains("from")) Fail("clip " + entry.value("name", "?") + ": bad \"from\"");
      for (const char* key : {"keys", "length", "wrapMode", "skeleton"}) {
        if (!c.contains(key) && source->contains(key)) c[key] = (*source)[key];
      }
    }
    const auto clip = MakeClip(c, IsBat(c) ? batPaths : IsDog(c) ? dogPaths : paths);
    Write(clipFolder / (c.at("file").get<std::string>() + ".json"), hm::WriteClipJson(*clip));
    ++clips;
  }
  int sets = 0;
  for (const auto& s : spec.at("sets")) {
    const SetTables tables = MakeSet(s.at("tables"));
    for (const auto& base : s.at("bases")) {
      const fs::path folder = root / s.at("folder").get<std::string>();
      const std::string b = base.get<std::string>();
      Write(folder / (b + "_Animations.txt"), tables.animations);
      Write(folder / (b + "_States.txt"), tables.states);
      Write(folder / (b + "_Transitions.txt"), tables.transitions);
      ++sets;
    }
  }
  Write(root / "content" / (std::string(kSkinMaterial) + ".mat.json"), "{ \"shader\": \"Mobile/Diffuse\" }\n");
  Write(root / "content" / (std::string(kShadowMaterial) + ".mat.json"),
        "{ \"shader\": \"Unlit/Transparent\", \"colors\": { \"_Color\": [0, 0, 0, 0.35] } }\n");
  int meshes = 0;
  for (const auto& model : spec.at("models")) {
    const std::string folder = spec.at("modelFolder").get<std::string>() + "/" + model.at("folder").get<std::string>();
    const auto& rig = IsBat(model) ? batBones : IsDog(model) ? dogBones : bones;
    std::vector<std::string> paths;
    // Kinds recorded without lower levels carry the high one only.
    const bool onlyHigh = !model.value("levels", true);
    for (const char* level : {"H", "M", "L"}) {
      if (onlyHigh && std::string(level) != "H") continue;
      const std::string suffix = std::string(level) == "H" ? "" : std::string("_") + level;
      paths.push_back(folder + suffix + "/" + model.at("prefix").get<std::string>() + "_0000_" + level);
      const auto mesh = MakeModelMesh(model, level[0], rig);
      Write(root / "content" / (paths.back() + ".mesh.json"), hm::WriteMeshJson(*mesh) + "\n");
      ++meshes;
    }
    json tmpl = MakeZombieTemplate(model, rig, paths);
    const json wearers = spec.value("wearers", json::array());
    if (std::find(wearers.begin(), wearers.end(), model.at("kind")) != wearers.end()) {
      // Kinds whose rows may wear a hat or carry a shield hang them on the head and the right hand.
      const auto bonePaths = BonePaths(rig);
      tmpl["components"].push_back({{"type", "ZombieEquipment"},
                                    {"Head", {{"ref", bonePaths.at("Head")}}},
                                    {"RightHand", {{"ref", bonePaths.at("R Hand")}}}});
    }
    const json lifted = spec.value("lifted", json::array());
    if (std::find(lifted.begin(), lifted.end(), model.at("kind")) != lifted.end()) {
      // Kinds that walk the ground rise onto what a scene's height zones raise.
      tmpl["components"].push_back({{"type", "ZombieHieghtController"}});
    }
    if (model.contains("half")) {
      // The remains shown after a burst: the kept bones' parts, on the same rig, hidden at first.
      const json& half = model["half"];
      const std::set<std::string> keep = half.at("keep").get<std::set<std::string>>();
      const std::string mesh = folder + "/" + model.at("prefix").get<std::string>() + "_Half";
      Write(root / "content" / (mesh + ".mesh.json"), hm::WriteMeshJson(*MakeModelMesh(model, 'H', rig, keep)) + "\n");
      json child = MakeZombieTemplate(model, rig, {mesh})["children"][1];
      child["name"] = half.at("name");
      tmpl["children"].push_back(child);
      ++meshes;
    }
    if (model.contains("controller")) {
      // A kind that plays its clips through an animator of its own.
      const std::string controller = model.at("controllerPath").get<std::string>();
      Write(root / "content" / (controller + ".json"), model.at("controller").dump(1) + "\n");
      tmpl["components"].push_back({{"type", "Animator"}, {"controller", controller}});
    }
    // What touches a zombie (the butcher's leap, the sniper's bullet) knows it by this tag.
    tmpl["tag"] = "Zombie";
    Write(root / model.at("template").get<std::string>(), tmpl.dump(1) + "\n");
  }
  int pieces = 0;
  for (const auto& kind : spec.value("pieces", json::array())) pieces += WritePieces(root, spec, kind, bones);
  // Small templates of the kinds' own (thrown objects, effects), written as described.
  const json files = spec.value("files", json::object());
  for (const auto& [file, body] : files.items()) {
    Write(root / file, body.dump(1) + "\n");
  }
  int victims = 0;
  for (const auto& victim : spec.value("victims", json::array())) {
    const std::string mesh = victim.at("mesh").get<std::string>();
    Write(root / "content" / (mesh + ".mesh.json"), hm::WriteMeshJson(*MakeModelMesh(victim, 'H', bones)) + "\n");
    const std::string controller = victim.at("controllerPath").get<std::string>();
    Write(root / "content" / (controller + ".json"), victim.at("controller").dump(1) + "\n");
    json tmpl = MakeZombieTemplate(victim, bones, {mesh});
    // A victim shows its one mesh at once and plays its clips through the animator.
    for (json& child : tmpl["children"]) {
      if (child["name"] == fs::path(mesh).filename().string()) child["active"] = true;
    }
    tmpl["components"].push_back({{"type", "Animator"}, {"controller", controller}});
    Write(root / victim.at("template").get<std::string>(), tmpl.dump(1) + "\n");
    ++victims;
  }
  std::cout << "zombie_content: " << bones.size() << " bones, " << clips << " clips, " << sets << " sets, " << meshes
            << " meshes, " << victims << " victims, " << pieces << " loose pieces\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc > 1 ? fs::path(argv[1]) : fs::current_path());
  } catch (const std::exception& e) {
    std::cerr << "zombie_content: " << e.what() << "\n";
    return 1;
  }
}
