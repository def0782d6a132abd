#include "session_bus_warm_up.h"

#include <QDBusConnection>
#include <system_error>

// The toolkit makes one connection for the process, whichever thread asks first; a thread
// that asks while it is being made waits for it.
void SessionBusWarmUp::Start() {
  try {
    connector = std::thread([] { QDBusConnection::sessionBus(); });
  } catch (const std::system_error&) {
    // No thread to spare: the main thread connects when it first asks.
  }
}

SessionBusWarmUp::~SessionBusWarmUp() { Wait(); }

void SessionBusWarmUp::Wait() {
  if (connector.joinable()) connector.join();
}
