#pragma once
// The offer-wall service's application ids and secrets. They come from the key table, never from
// the code, and are empty until LoadParam fills them. Nothing may log or show them.
#include <string>

namespace VIrizuzu {

struct OfferWallKeys {
  static inline std::string APP_ID_ANDROID;
  static inline std::string SECRET_ID_ANDROID;
  static inline std::string APP_ID_IOS;
  static inline std::string SECRET_ID_IOS;

  // Sets the four texts from the key table's rows 1 to 4; defined beside the key table.
  static void LoadParam();
};

}  // namespace VIrizuzu
