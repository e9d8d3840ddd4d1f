#pragma once

#include <vector>

/** Which host parameters have a change gesture open. A gesture is told to the host once when
    it opens and once when it closes, however often the editor asks, and whatever is still open
    when the editor goes can be closed in one call. Message thread only.
*/
class ParameterGestures
{
public:
    explicit ParameterGestures (int numParameters);

    /** Opens the gesture; false when it was open already or the index is out of range. */
    bool open (int index);

    /** Closes the gesture; false when it was not open. */
    bool close (int index);

    bool isOpen (int index) const noexcept;

    /** Closes every open gesture and returns their indices, in ascending order. */
    std::vector<int> closeAll();

private:
    std::vector<bool> openGestures;
};
