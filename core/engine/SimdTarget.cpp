#include "engine/SimdTarget.h"

#include <hwy/targets.h>

// Outside the SIMD loops a 32-bit build computes on SSE2 (cmake/i386-linux-gnu.cmake), as the
// 64-bit build does: on the x87 unit its results are not those of the 64-bit build, and it is
// slower.
#if defined (__i386__) && ! defined (__SSE2_MATH__)
 #error "Build the 32-bit engine with -msse2 -mfpmath=sse"
#endif

namespace SimdTarget
{
    void choose() noexcept
    {
        auto& chosen = hwy::GetChosenTarget();

        if (! chosen.IsInitialized())
            chosen.Update (hwy::SupportedTargets());
    }
}
