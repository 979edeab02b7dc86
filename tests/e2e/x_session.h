// The end-to-end test's world: an X server of its own with a window manager on it, the X
// tools that give it real input and read its state back, and the running program.
// Nothing here knows the program's widgets: it sees only what any X client could see.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

using WindowId = quint32;

struct ToolResult
{
    bool ok = false; // ran to its end within the time and exited 0
    QByteArray out;
    QByteArray err;

    QString text() const { return QString::fromUtf8(out).trimmed(); }
};

// The left, right, top and bottom widths of the frame the window manager put around a window.
struct FrameExtents
{
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Xvfb on a display that it picks itself, and openbox on it; both stop with the session.
class XSession
{
public:
    // The tools the test cannot run without, and those whose lack only skips it.
    static QStringList missingTools();
    static QStringList missingServerTools();

    XSession() = default;
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;
    ~XSession();

    bool start(QString *error);
    void stop();

    QString display() const { return displayName; }
    // The environment for a client of this session's server.
    QProcessEnvironment environment() const;

    ToolResult run(const QString &tool, const QStringList &args, int timeoutMs = 10000) const;

    // Real input, through the XTEST extension.
    bool keys(const QStringList &keys) const;
    bool type(const QString &text) const;
    bool click(QPoint at, int button = 1) const;
    bool press(QPoint at, int button = 1) const;
    bool moveTo(QPoint at) const;
    bool release(int button = 1) const;

    // Top-level windows whose name matches the regular expression, of one process when
    // pid is given; with visibleOnly, only those that are mapped.
    QList<WindowId> windows(const QString &nameRegex, qint64 pid = 0,
                            bool visibleOnly = true) const;
    // The window's own rectangle on the screen, without the frame.
    QRect geometry(WindowId window) const;
    std::optional<FrameExtents> frameExtents(WindowId window) const;
    // One property as xprop prints it without its type, e.g. `WM_NAME = "Vexlo"`.
    QString property(WindowId window, const QString &name) const;
    std::optional<WindowId> activeWindow() const;
    // The managed windows from the bottom of the stack to the top.
    QList<WindowId> stacking() const;
    bool moveWindow(WindowId window, QPoint to) const;
    // Asks the window manager to close the window, as its close box does.
    bool requestClose(WindowId window) const;

    bool setClipboard(const QString &text) const;
    std::optional<QString> clipboard() const;

    QImage screenshot() const;
    QSize screenSize() const;

private:
    bool startServer(QString *error);
    bool startWindowManager(QString *error);

    QTemporaryDir dir;
    QProcess server;
    QProcess windowManager;
    QString displayName;
};

// One run of the program under test, from its start until it ends or is killed.
class RunningProgram
{
public:
    // The main window's client area, below its menu bar.
    static constexpr QSize clientSize{596, 465};

    RunningProgram(const XSession &session, const QString &program,
                   const QStringList &arguments = {});
    RunningProgram(const RunningProgram &) = delete;
    RunningProgram &operator=(const RunningProgram &) = delete;
    ~RunningProgram();

    // Starts the program and waits until its main window is on the screen.
    bool start(QString *error);
    // Kills the program if it still runs.
    void kill();

    bool waitForExit(int timeoutMs);
    bool running() const { return process.state() != QProcess::NotRunning; }
    int exitCode() const { return process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process.exitStatus(); }
    qint64 pid() const { return processId; }
    QByteArray errorOutput() { return process.readAllStandardError(); }

    WindowId mainWindow() const { return main; }
    // The screen position of the client area's top-left pixel, which is the top-left
    // pixel of the background picture.
    QPoint clientOrigin() const;
    // A point of the background picture, on the screen.
    QPoint at(int x, int y) const { return clientOrigin() + QPoint(x, y); }

    QList<WindowId> windows(const QString &nameRegex, bool visibleOnly = true) const
    {
        return session.windows(nameRegex, processId, visibleOnly);
    }

private:
    const XSession &session;
    QString program;
    QStringList arguments;
    QProcess process;
    qint64 processId = 0;
    WindowId main = 0;
};

// Polls, letting events run between tries, until the condition holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
