/*
 * Runs a private virtual X display with its own window manager, and drives and inspects programs
 * on it from outside through small command-line tools. start() must succeed first: it brings up
 * the server, learns the display number and then starts the window manager, and environment()
 * passes that display to whatever is launched afterwards. Input, window queries, clipboard text
 * and screenshots each come from a short-lived tool process, mostly through run(), whose printed
 * output is then parsed. RunningProgram launches the program under test inside such a session and
 * waits for its window, while waitUntil() does the polling for both classes.
 */
#include "x_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// Only what the test needs of the window manager: new windows take the focus, a click
// focuses and raises, and Alt+F4 asks the active window to close.
constexpr char openboxConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// Applies to each start-up step separately, so a slow start can take longer than this in total.
constexpr int serverStartMs = 10000;

// Window ids in the form used for xwininfo, xprop and wmctrl; 31457283 becomes 0x1e00003. The
// xdotool calls pass the decimal form instead.
QString hex(WindowId window)
{
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

QString point(int value)
{
    return QString::number(value);
}

// "Name:   value" lines, as xwininfo prints them.
int field(const QString &text, const QString &name)
{
    // The label must begin the line, apart from indentation, and is escaped so that it matches
    // literally. The optional sign is for windows that lie partly left of or above the screen. "
    // Width: 1024" with the name "Width" gives 1024; a text without such a line gives -1.
    const QRegularExpression re(
        QStringLiteral("^\\s*%1:\\s*(-?\\d+)").arg(QRegularExpression::escape(name)),
        QRegularExpression::MultilineOption);
    const auto match = re.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

// Looks the names up in the search path without running anything; an empty list means all were
// found. These two cover the display and the simulated input, while missingTools() covers window
// management, inspection, clipboard and screenshots.
QStringList XSession::missingServerTools()
{
    QStringList missing;
    for (const char *tool : {"Xvfb", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    }
    return missing;
}

QStringList XSession::missingTools()
{
    QStringList missing;
    for (const char *tool : {"openbox", "wmctrl", "xprop", "xwininfo", "xclip", "import"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    }
    return missing;
}

// Harmless after an explicit stop(), which passes over processes that have already ended.
XSession::~XSession()
{
    stop();
}

bool XSession::start(QString *error)
{
    if (!dir.isValid()) {
        *error = QStringLiteral("no temporary directory");
        return false;
    }
    QDir(dir.path()).mkpath(QStringLiteral("config"));
    QDir(dir.path()).mkpath(QStringLiteral("cache"));
    // Qt wants its runtime directory private to the user.
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The order matters: the window manager is a client of the server and needs the display number
    // that startServer() stores. If the server fails, the second step is skipped and the server's
    // error text is kept.
    return startServer(error) && startWindowManager(error);
}

// Each tool is a client that soon disconnects, and an X server by default resets itself when its
// last client leaves; -noreset prevents that.
bool XSession::startServer(QString *error)
{
    // -displayfd: the server picks a free display itself and writes its number once it
    // accepts clients, so no other X server on the machine is disturbed.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // This only shows that the executable was launched. Whether the server is ready is known from
    // the number read below.
    if (!server.waitForStarted(serverStartMs)) {
        *error = QStringLiteral("Xvfb did not start: ") + server.errorString();
        return false;
    }
    QByteArray number;
    // The output may arrive in pieces, so it is collected up to the newline. The wait returns
    // false on a timeout or when the server exits, which ends the loop too.
    while (!number.contains('\n') && server.waitForReadyRead(serverStartMs))
        number += server.readAllStandardOutput();
    bool ok = false;
    // "99\n" is trimmed to "99" and becomes display ":99". If nothing arrived, the conversion
    // fails and the server's error output goes into the message.
    const int display = number.trimmed().toInt(&ok);
    if (!ok) {
        *error = QStringLiteral("Xvfb gave no display: ")
                 + QString::fromLocal8Bit(server.readAllStandardError());
        return false;
    }
    displayName = QStringLiteral(":%1").arg(display);
    return true;
}

bool XSession::startWindowManager(QString *error)
{
    const QString config = dir.filePath(QStringLiteral("openbox-rc.xml"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(openboxConfig) < 0) {
        *error = QStringLiteral("cannot write ") + config;
        return false;
    }
    // Closing flushes the buffered text to disk before openbox is started and reads it.
    file.close();

    QProcessEnvironment env = environment();
    // Private directories keep the user's own openbox settings and cache out of the test.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    windowManager.setProcessEnvironment(env);
    // With both channels merged, the readAll() below puts everything openbox printed into the
    // error message.
    windowManager.setProcessChannelMode(QProcess::MergedChannels);
    windowManager.start(QStringLiteral("openbox"),
                        {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), config});
    if (!windowManager.waitForStarted(serverStartMs)) {
        *error = QStringLiteral("openbox did not start: ") + windowManager.errorString();
        return false;
    }
    // wmctrl -m answers once the manager has announced itself on the root window.
    if (!waitUntil([this] { return run(QStringLiteral("wmctrl"), {QStringLiteral("-m")}).ok; },
                   serverStartMs)) {
        *error = QStringLiteral("openbox did not take the screen: ")
                 + QString::fromLocal8Bit(windowManager.readAll());
        return false;
    }
    return true;
}

// Ends the window manager before the server it is connected to. Each process first gets a polite
// request and three seconds, and is killed only if it is still running after that.
void XSession::stop()
{
    for (QProcess *process : {&windowManager, &server}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
}

// Builds on the caller's environment. DISPLAY comes from displayName, so the result is useful only
// once startServer() has set it.
QProcessEnvironment XSession::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), displayName);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    // The test itself runs offscreen; what it starts must use the real server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A Wayland display or scaling factors from the user's desktop would change where windows
    // appear or how many pixels they take, and the authority file belongs to the user's own
    // display.
    for (const char *name : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_FONT_DPI", "XAUTHORITY"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// Runs one tool to its end and collects both outputs. A result is ok only after a normal exit with
// code 0, so a crash counts as failure even if something was printed.
ToolResult XSession::run(const QString &tool, const QStringList &args, int timeoutMs) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(tool, args);
    ToolResult result;
    // Also false when the tool could not be started at all, so a missing executable reports "did
    // not finish" as well.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        result.err = tool.toUtf8() + " did not finish";
        return result;
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    result.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

// Each list entry is one key or chord, sent in order by a single xdotool process with 40 ms
// between them.
bool XSession::keys(const QStringList &keys) const
{
    return run(QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")}
                   + keys)
        .ok;
}

// The "--" ends the options, so text that begins with a dash is typed and not parsed.
bool XSession::type(const QString &text) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                           QStringLiteral("8"), QStringLiteral("--"), text})
        .ok;
}

// No --sync: it waits for the pointer to move and so hangs when it is already there. The
// server takes the motion and the button in the order they are sent either way.
bool XSession::moveTo(QPoint at) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), point(at.x()), point(at.y())})
        .ok;
}

// Motion and click go in one xdotool call, so no other tool run can move the pointer between them.
// Buttons follow X numbering: 1 left, 2 middle, 3 right.
bool XSession::click(QPoint at, int button) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), point(at.x()),
                                           point(at.y()), QStringLiteral("click"), point(button)})
        .ok;
}

// Leaves the button down after xdotool has exited. A drag is press(), one or more moveTo() calls,
// then release(), which acts wherever the pointer is by then.
bool XSession::press(QPoint at, int button) const
{
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), point(at.x()), point(at.y()),
                QStringLiteral("mousedown"), point(button)})
        .ok;
}

bool XSession::release(int button) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), point(button)}).ok;
}

// The name is a regular expression, and a pid of 0 leaves out the process condition. xdotool
// prints one decimal id per line, hence the plain toUInt().
QList<WindowId> XSession::windows(const QString &nameRegex, qint64 pid, bool visibleOnly) const
{
    // --all: xdotool would otherwise take a window that meets any one of the conditions.
    QStringList args{QStringLiteral("search"), QStringLiteral("--all")};
    if (visibleOnly)
        args << QStringLiteral("--onlyvisible");
    if (pid)
        args << QStringLiteral("--pid") << QString::number(pid);
    args << QStringLiteral("--name") << nameRegex;
    QList<WindowId> found;
    // xdotool exits 1 when it finds nothing.
    const ToolResult result = run(QStringLiteral("xdotool"), args);
    for (const QString &line : result.text().split(u'\n', Qt::SkipEmptyParts))
        found << line.trimmed().toUInt();
    return found;
}

// Position and size in screen pixels of the X window itself, without the frame the window manager
// adds. An empty rectangle means xwininfo failed, for instance because the window is gone.
QRect XSession::geometry(WindowId window) const
{
    const ToolResult result = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(window)});
    if (!result.ok)
        return {};
    const QString text = result.text();
    return QRect(field(text, QStringLiteral("Absolute upper-left X")),
                 field(text, QStringLiteral("Absolute upper-left Y")),
                 field(text, QStringLiteral("Width")), field(text, QStringLiteral("Height")));
}

// The window manager sets this property, so having a value also shows that it has taken charge of
// the window; RunningProgram::start() relies on that. The numbers stand in the order left, right,
// top, bottom: "= 1, 1, 20, 5" means a 20-pixel title side. Without the property there are no four
// numbers to match, and the result is nullopt.
std::optional<FrameExtents> XSession::frameExtents(WindowId window) const
{
    static const QRegularExpression re(
        QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    const auto match = re.match(property(window, QStringLiteral("_NET_FRAME_EXTENTS")));
    if (!match.hasMatch())
        return std::nullopt;
    return FrameExtents{match.captured(1).toInt(), match.captured(2).toInt(),
                        match.captured(3).toInt(), match.captured(4).toInt()};
}

QString XSession::property(WindowId window, const QString &name) const
{
    return run(QStringLiteral("xprop"),
               {QStringLiteral("-id"), hex(window), QStringLiteral("-notype"), name})
        .text();
}

std::optional<WindowId> XSession::activeWindow() const
{
    const ToolResult result = run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!result.ok)
        return std::nullopt;
    return result.text().toUInt();
}

// Ids from the bottom window to the topmost, as the window manager publishes them. From "window id
// # 0x1e00003, 0x2000007" the part after the '#' is split at the commas, and base 16 accepts the
// 0x prefix. Without a '#' the list is empty.
QList<WindowId> XSession::stacking() const
{
    QList<WindowId> windows;
    const QString list = run(QStringLiteral("xprop"),
                             {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")})
                             .text()
                             .section(u'#', 1);
    for (const QString &item : list.split(u',', Qt::SkipEmptyParts))
        windows << item.trimmed().toUInt(nullptr, 16);
    return windows;
}

// True means only that xdotool sent the request. Without --sync it does not wait for the move, so
// poll geometry() before relying on the new position.
bool XSession::moveWindow(WindowId window, QPoint to) const
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QString::number(window),
                                           point(to.x()), point(to.y())})
        .ok;
}

// Asks through the window manager, as a click on the close button would, so the program may still
// prompt or refuse. The -i makes wmctrl read the argument as an id and not as a title.
bool XSession::requestClose(WindowId window) const
{
    return run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), hex(window)})
        .ok;
}

bool XSession::setClipboard(const QString &text) const
{
    // xclip keeps serving the selection from a child of its own until another client takes
    // it over, or until the server goes; that child holds none of our pipes.
    QProcess process;
    process.setProcessEnvironment(environment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("xclip"), {QStringLiteral("-selection"),
                                            QStringLiteral("clipboard"), QStringLiteral("-i")});
    if (!process.waitForStarted(5000))
        return false;
    process.write(text.toUtf8());
    // xclip reads its input to the end before it takes the selection; without this it would keep
    // waiting and the call below would time out.
    process.closeWriteChannel();
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

std::optional<QString> XSession::clipboard() const
{
    // The shorter limit bounds the wait for a selection owner that does not answer. A failure
    // gives nullopt, which keeps "no text available" apart from an empty text.
    const ToolResult result = run(
        QStringLiteral("xclip"),
        {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}, 3000);
    if (!result.ok)
        return std::nullopt;
    return QString::fromUtf8(result.out);
}

// "png:-" makes import write the picture to its standard output, which run() collects. The
// conversion gives callers one pixel format whatever kind of PNG was written; a failed run gives a
// null image.
QImage XSession::screenshot() const
{
    const ToolResult result =
        run(QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    return result.ok ? QImage::fromData(result.out, "PNG").convertToFormat(QImage::Format_RGB32)
                     : QImage();
}

QSize XSession::screenSize() const
{
    const QString text = run(QStringLiteral("xwininfo"), {QStringLiteral("-root")}).text();
    return QSize(field(text, QStringLiteral("Width")), field(text, QStringLiteral("Height")));
}

RunningProgram::RunningProgram(const XSession &session, const QString &program,
                               const QStringList &arguments)
    : session(session), program(program), arguments(arguments)
{
}

RunningProgram::~RunningProgram()
{
    kill();
}

bool RunningProgram::start(QString *error)
{
    process.setProcessEnvironment(session.environment());
    // Its warnings and any sanitizer report belong in the test's log.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) {
        *error = program + QStringLiteral(" did not start: ") + process.errorString();
        return false;
    }
    // Kept here because QProcess reports 0 once the process has ended.
    processId = process.processId();
    // Generous: a sanitizer build starts slowly.
    const bool shown = waitUntil(
        [this] {
            const QList<WindowId> found = windows(QStringLiteral("^Vexlo$"));
            if (found.isEmpty())
                return false;
            main = found.first();
            // A window can be found before the window manager has framed it, and its position may
            // still change then. Waiting for the frame extents makes later coordinates dependable.
            // The id is looked up afresh on each try.
            return session.frameExtents(main).has_value();
        },
        30000);
    // Tells a program that is alive without a usable window from one that has already exited.
    if (!shown) {
        *error = running() ? QStringLiteral("no window \"Vexlo\" managed by the window manager")
                           : QStringLiteral("the program ended at start, exit code %1")
                                 .arg(process.exitCode());
        return false;
    }
    return true;
}

// Ends the program at once, with no chance to ask about unsaved work. The wait lets QProcess
// notice the end, so its state and exit code are up to date afterwards.
void RunningProgram::kill()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

bool RunningProgram::waitForExit(int timeoutMs)
{
    // The state is checked first because waitForFinished() returns false for a process that has
    // already ended.
    return process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs);
}

QPoint RunningProgram::clientOrigin() const
{
    // Qt draws the menu bar inside the window, above the client area: the client area is
    // the bottom clientSize.height() rows of the X window.
    const QRect window = session.geometry(main);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A window at y 100 with
    // height 630 has bottom 729; with a client height of 600 the origin is at y 130.
    return QPoint(window.x(), window.bottom() + 1 - clientSize.height());
}

// The condition is tried at least once, even with a timeout of 0, and once more after the last
// nap, so a change during that nap still counts.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    // Against the clock: a try that runs an X tool takes longer than the nap between tries.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        // qWait() keeps the event loop running, so process and timer events are handled between
        // tries. The nap is cut to the time left so that it does not overshoot the deadline.
        QTest::qWait(int(qMin<qint64>(25, deadline.remainingTime())));
    }
}
