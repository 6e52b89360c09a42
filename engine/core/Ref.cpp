/*
 * Frees a lifeline once its target is dead and no Ref holds it.
 */
#include "engine/core/Ref.h"

namespace hm::detail {

void FreeLifeline(Lifeline* life) { delete life; }

}  // namespace hm::detail
