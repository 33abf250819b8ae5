#pragma once
// One running instance per user and window title. The first instance answers on a local
// socket named from the title and the user, in a folder only that user can enter, with
// the socket itself open to that user only. A later start connects, asks the first to
// restore its window if minimised and bring it to the front, and ends before it makes any
// window of its own:
//
//     TSingleInstance instance(QStringLiteral("Tarnveld"));
//     if (instance.AnotherInstanceActivated())
//         return 0;
//     TForm1 form;
//     instance.SetWindow(&form);
//
// A socket left behind by an instance that crashed answers no one and is taken over. Two
// starts at the same moment are settled by a lock held around the check, so one of them wins.
// Where no private folder can be had the check is skipped and every start runs.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLocalServer;

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // Dir: the folder of the socket; empty for the user's runtime folder.
    explicit TSingleInstance(const QString& title, const QString& dir = QString(), QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True when an instance of the same user and title runs: it has been asked to come to
    // the front and this one should end. Otherwise this instance answers later starts from
    // now on and the result is false. Asked once.
    bool AnotherInstanceActivated();

    // The window that later starts bring to the front; requests before it is set are dropped.
    void SetWindow(QWidget* window) { m_window = window; }

    // Fired after a later start asked for the window (whether or not one is set).
    std::function<void()> OnActivationRequest;

    // The socket's path; empty when the check is skipped.
    const QString& SocketPath() const { return m_socketPath; }

    // Restores Window if minimised (to maximised when it was so), raises and activates it.
    static void BringToFront(QWidget* window);

private:
    // Asks a running instance to come forward; false when none answers.
    bool ActivateRunning() const;
    void Listen();
    void Accept();

    QString m_socketPath;
    QLocalServer* m_server = nullptr;  // a child, there once this instance answers
    QPointer<QWidget> m_window;
};
