#include "desktop_appearance.h"

// The toolkit follows the system's scheme and its high contrast itself.
void FollowDesktopAppearance(QObject*, std::function<void(const DesktopAppearance&)>) {}
