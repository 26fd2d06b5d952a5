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
    // `key` names the store; the same user starting on the same store meets the same instance.
    explicit TSingleInstance(const QString& key, QObject* parent = nullptr);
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

// The key of the store in `folder`.
QString InstanceKeyOf(const QString& folder);
