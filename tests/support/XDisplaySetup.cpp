// What a host does before any window opens, done before main for every test program: Xlib
// made safe for threads, and X errors reported instead of ending the process. Without a
// window manager (Xvfb) some window-manager atoms do not exist, and JUCE installs no error
// handler outside a standalone application, so the first BadAtom would end the tests.

#include <X11/Xlib.h>

namespace
{
    int ignoreXError (Display*, XErrorEvent*)
    {
        return 0;
    }

    const bool xlibPrepared = []
    {
        XInitThreads();
        XSetErrorHandler (ignoreXError);
        return true;
    }();
}
