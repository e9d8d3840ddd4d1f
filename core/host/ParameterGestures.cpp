/*
 * Keeps one flag per host parameter, so open and close return true only when the state really
 * changes, which tells the caller when the host needs to hear of it.
 */
#include "host/ParameterGestures.h"

#include <cstddef>

ParameterGestures::ParameterGestures (int numParameters)
    : openGestures ((std::size_t) (numParameters > 0 ? numParameters : 0), false)
{
}

bool ParameterGestures::isOpen (int index) const noexcept
{
    return index >= 0 && (std::size_t) index < openGestures.size() && openGestures[(std::size_t) index];
}

bool ParameterGestures::open (int index)
{
    // The sign test comes first because a negative index cast to size_t would turn into a huge
    // one.
    if (index < 0 || (std::size_t) index >= openGestures.size() || openGestures[(std::size_t) index])
        return false;

    openGestures[(std::size_t) index] = true;
    return true;
}

bool ParameterGestures::close (int index)
{
    if (! isOpen (index))
        return false;

    openGestures[(std::size_t) index] = false;
    return true;
}

std::vector<int> ParameterGestures::closeAll()
{
    std::vector<int> closed;

    for (std::size_t i = 0; i < openGestures.size(); ++i)
    {
        if (openGestures[i])
        {
            closed.push_back ((int) i);
            openGestures[i] = false;
        }
    }

    return closed;
}
