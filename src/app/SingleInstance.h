#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

// Lets only one instance of the program run on a store. The first takes a lock file (a stale lock
// of a crashed instance is taken over) and listens on a per-user local socket; a later start asks
// the first one, through that socket, to come forward, and then ends.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // `storeFolder` is the store's: the same user starting on the same store meets the same
    // instance, whatever his temporary folder.
    explicit TSingleInstance(const QString& storeFolder, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the first instance; it then listens for later starts.
    bool BecomeFirst();
    // Asks the first instance to come forward; true when it answered.
    bool ActivateFirst();

signals:
    void activationRequested();

private:
    void answerConnection();

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};

// The key of the store in `folder`: the same for every path that reaches the folder.
QString InstanceKeyOf(const QString& folder);
// Where the lock and the socket of a store's instance live: the user's runtime folder, else his own
// folder under /run, else a folder of his own in his cache (under his home), else the store's
// folder. Never the temporary folder, which differs from one start to the next.
QString InstanceFolder(const QString& storeFolder);
