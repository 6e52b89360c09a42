#pragma once
// The zombies' move-time classes and the chance of each class by difficulty. Difficult battles use
// the Normal chances.
namespace VIrizuzu {

class ConfigParam;

class VelocityParam {
 public:
  static inline float FAST = 0;
  static inline float NORMAL = 0;
  static inline float SLOW = 0;
  static inline float RATE_EASY_FAST = 0;
  static inline float RATE_EASY_NORMAL = 0;
  static inline float RATE_EASY_SLOW = 0;
  static inline float RATE_NORMAL_FAST = 0;
  static inline float RATE_NORMAL_NORMAL = 0;
  static inline float RATE_NORMAL_SLOW = 0;
  static inline float RATE_DIFFICULT_FAST = 0;
  static inline float RATE_DIFFICULT_NORMAL = 0;
  static inline float RATE_DIFFICULT_SLOW = 0;

  // Fills the fields from the registry's velocity table; without a table every field is 0.
  static void LoadParam();
  // Rows 1-3 the classes, 4-6 the Easy chances, 7-9 the Normal (and Difficult) chances; a missing
  // row (or table) gives 0.
  static void LoadParam(const ConfigParam* table);
};

}  // namespace VIrizuzu
