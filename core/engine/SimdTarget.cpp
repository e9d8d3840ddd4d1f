#include "engine/SimdTarget.h"

#include <hwy/targets.h>

namespace SimdTarget
{
    void choose() noexcept
    {
        auto& chosen = hwy::GetChosenTarget();

        if (! chosen.IsInitialized())
            chosen.Update (hwy::SupportedTargets());
    }
}
