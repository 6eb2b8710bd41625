#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class KQ_App;

// The whole client in the test process, as main() builds it: the composition root starts the
// services on the demo world and creates and wires the module controllers. The instance lock and
// the self restart are stand-ins that record what the client asked of them ("release",
// "restart <arguments>"), and the client's decision to end is recorded too ("end"). Destroying it releases the modules and the services, and lets event
// loops run again after the client asked to end.
class KqAppClient
{
public:
    KqAppClient();
    ~KqAppClient();

    KQ_App* app() const;
    // What the client asked of the instance lock and the restart, and its end, in order.
    static QStringList& events();
    // Who answers for the demo's people: the test, or the world's own scripted peers as the world
    // and the environment set them.
    enum class Peers { PlayedByTest, AsTheWorldHasThem };
    // The whole client with the demo administrator signed in (null when that fails), debug lines
    // off; the demo's people played by the test (they do not answer by themselves) unless asked
    // otherwise.
    static std::unique_ptr<KqAppClient> signedIn(Peers peers = Peers::PlayedByTest);
    // The same with another account of the demo world signed in ("291000002", say); the client
    // before it must be gone.
    static std::unique_ptr<KqAppClient> signedIn(const QString& account, Peers peers = Peers::PlayedByTest);

private:
    std::unique_ptr<KQ_App> m_app;
};
