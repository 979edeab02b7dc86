// Compiles vexlo.rc with the 32-bit MinGW tools into a resource-only DLL and reads the
// resources back out of the PE file: the icon group, its one image and the version table
// must be what Windows shows for the program's executable.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <optional>
#include <tuple>

namespace {

const QString assetsDir = QStringLiteral(VEXLO_ASSETS_DIR);

constexpr quint32 rtIcon = 3;
constexpr quint32 rtGroupIcon = 14;
constexpr quint32 rtVersion = 16;
constexpr quint32 englishUnitedStates = 0x0409;

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// (type, id, language) -> data, for every resource with numeric type and id.
using Resources = QMap<std::tuple<quint32, quint32, quint32>, QByteArray>;

// Reads the resource tree of a 32-bit PE file. Returns nothing when the file is not one.
std::optional<Resources> readResources(const QByteArray &pe)
{
    if (pe.size() < 0x40 || !pe.startsWith("MZ"))
        return std::nullopt;
    const qsizetype header = u32(pe, 0x3c);
    if (header + 24 > pe.size() || pe.mid(header, 4) != QByteArray("PE\0\0", 4))
        return std::nullopt;
    if (u16(pe, header + 4) != 0x14c) // i386
        return std::nullopt;
    const int sectionCount = u16(pe, header + 6);
    const qsizetype optional = header + 24;
    if (u16(pe, optional) != 0x10b) // PE32
        return std::nullopt;
    const quint32 resourceRva = u32(pe, optional + 96 + 2 * 8);
    const qsizetype sections = optional + u16(pe, header + 20);

    auto fileOffset = [&](quint32 rva) -> qsizetype {
        for (int i = 0; i < sectionCount; ++i) {
            const qsizetype s = sections + i * 40;
            const quint32 start = u32(pe, s + 12), size = std::max(u32(pe, s + 8), u32(pe, s + 16));
            if (rva >= start && rva < start + size)
                return qsizetype(u32(pe, s + 20)) + (rva - start);
        }
        return -1;
    };
    const qsizetype root = fileOffset(resourceRva);
    if (root < 0)
        return std::nullopt;

    // Entries of one directory: (id, offset of what it points at, whether that is a directory).
    auto entries = [&](qsizetype directory) {
        QList<std::tuple<quint32, qsizetype, bool>> list;
        const int count = u16(pe, directory + 12) + u16(pe, directory + 14);
        for (int i = 0; i < count; ++i) {
            const qsizetype e = directory + 16 + i * 8;
            const quint32 name = u32(pe, e), target = u32(pe, e + 4);
            list.append({name, root + (target & 0x7fffffffu), (target & 0x80000000u) != 0});
        }
        return list;
    };
    Resources resources;
    for (const auto &[type, typeDir, typeIsDir] : entries(root)) {
        if (!typeIsDir)
            return std::nullopt;
        for (const auto &[id, idDir, idIsDir] : entries(typeDir)) {
            if (!idIsDir)
                return std::nullopt;
            for (const auto &[language, leaf, leafIsDir] : entries(idDir)) {
                if (leafIsDir)
                    return std::nullopt;
                const qsizetype data = fileOffset(u32(pe, leaf));
                if (data < 0)
                    return std::nullopt;
                resources.insert({type, id, language}, pe.mid(data, u32(pe, leaf + 4)));
            }
        }
    }
    return resources;
}

// One block of a version resource: its key, its value and the blocks inside it.
struct VersionBlock
{
    QString key;
    bool isText = false;
    QByteArray value;
    QList<VersionBlock> children;

    QString text() const
    {
        QString s = QString::fromUtf16(reinterpret_cast<const char16_t *>(value.constData()),
                                       value.size() / 2);
        return s.left(s.indexOf(QChar(0)) < 0 ? s.size() : s.indexOf(QChar(0)));
    }
    const VersionBlock *child(const QString &name) const
    {
        for (const VersionBlock &c : children)
            if (c.key == name)
                return &c;
        return nullptr;
    }
};

qsizetype align4(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

VersionBlock readVersionBlock(const QByteArray &data, qsizetype at)
{
    VersionBlock block;
    const qsizetype end = at + u16(data, at);
    const int valueLength = u16(data, at + 2);
    block.isText = u16(data, at + 4) == 1;
    qsizetype p = at + 6;
    while (p + 1 < end && u16(data, p) != 0) {
        block.key.append(QChar(u16(data, p)));
        p += 2;
    }
    p = align4(p + 2);
    const qsizetype valueBytes = block.isText ? valueLength * 2 : valueLength;
    block.value = data.mid(p, valueBytes);
    p = align4(p + valueBytes);
    while (p + 6 <= end && u16(data, p) != 0) {
        block.children.append(readVersionBlock(data, p));
        p = align4(p + u16(data, p));
    }
    return block;
}

bool run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                    && process.exitCode() == 0;
    *output = QString::fromLocal8Bit(process.readAll());
    return ok;
}

} // namespace

class TestWindowsResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheIconAndVersion();
    void iconGroup();
    void iconImage();
    void versionNumbers();
    void versionStrings();
    void translation();

private:
    QTemporaryDir m_dir;
    Resources m_resources;
    QByteArray m_icoImage;
    VersionBlock m_version;
};

void TestWindowsResources::initTestCase()
{
    const QString windres =
        QStandardPaths::findExecutable(QStringLiteral("i686-w64-mingw32-windres"));
    const QString gcc = QStandardPaths::findExecutable(QStringLiteral("i686-w64-mingw32-gcc"));
    if (windres.isEmpty() || gcc.isEmpty())
        QSKIP("the 32-bit MinGW tools (binutils-mingw-w64-i686, gcc-mingw-w64-i686) are not "
              "installed");
    QVERIFY(m_dir.isValid());

    const QString object = m_dir.filePath(QStringLiteral("vexlo_rc.o"));
    const QString dll = m_dir.filePath(QStringLiteral("vexlo_rc.dll"));
    QString output;
    QVERIFY2(run(windres,
                 {QStringLiteral("-O"), QStringLiteral("coff"),
                  assetsDir + QStringLiteral("/vexlo.rc"), QStringLiteral("-o"), object},
                 &output),
             qPrintable(output));
    // Nothing but resources: no C runtime and no entry point.
    QVERIFY2(run(gcc,
                 {QStringLiteral("-shared"), QStringLiteral("-nostdlib"),
                  QStringLiteral("-Wl,--entry=0"), object, QStringLiteral("-o"), dll},
                 &output),
             qPrintable(output));

    QFile file(dll);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<Resources> resources = readResources(file.readAll());
    QVERIFY2(resources, "not a 32-bit PE file with a resource tree");
    m_resources = *resources;

    QFile ico(assetsDir + QStringLiteral("/app_icon.ico"));
    QVERIFY(ico.open(QIODevice::ReadOnly));
    const QByteArray icoBytes = ico.readAll();
    QVERIFY(icoBytes.size() >= 22);
    m_icoImage = icoBytes.mid(u32(icoBytes, 18), u32(icoBytes, 14));

    const QByteArray version = m_resources.value({rtVersion, 1, englishUnitedStates});
    QVERIFY2(version.size() > 6, "no version resource 1 in English (United States)");
    m_version = readVersionBlock(version, 0);
}

void TestWindowsResources::onlyTheIconAndVersion()
{
    const QList<std::tuple<quint32, quint32, quint32>> expected{
        {rtIcon, 30001, englishUnitedStates},
        {rtGroupIcon, 1, englishUnitedStates},
        {rtVersion, 1, englishUnitedStates},
    };
    QCOMPARE(m_resources.keys(), expected);
}

void TestWindowsResources::iconGroup()
{
    const QByteArray group = m_resources.value({rtGroupIcon, 1, englishUnitedStates});
    QCOMPARE(group.size(), qsizetype(6 + 14));
    QCOMPARE(u16(group, 0), quint16(0));
    QCOMPARE(u16(group, 2), quint16(1)); // icons
    QCOMPARE(u16(group, 4), quint16(1)); // one entry
    QCOMPARE(quint8(group[6]), quint8(32));
    QCOMPARE(quint8(group[7]), quint8(32));
    QCOMPARE(quint8(group[8]), quint8(16));
    QCOMPARE(u16(group, 10), quint16(1)); // planes
    QCOMPARE(u16(group, 12), quint16(4)); // bits a pixel
    QCOMPARE(u32(group, 14), quint32(m_icoImage.size()));
    QCOMPARE(u16(group, 18), quint16(30001));
}

void TestWindowsResources::iconImage()
{
    const QByteArray image = m_resources.value({rtIcon, 30001, englishUnitedStates});
    QCOMPARE(image, m_icoImage);
    QCOMPARE(u32(image, 0), 40u);
    QCOMPARE(qint32(u32(image, 4)), 32);
    QCOMPARE(qint32(u32(image, 8)), 64);
    QCOMPARE(u16(image, 14), quint16(4));
}

void TestWindowsResources::versionNumbers()
{
    QCOMPARE(m_version.key, QStringLiteral("VS_VERSION_INFO"));
    const QByteArray &fixed = m_version.value;
    QCOMPARE(fixed.size(), qsizetype(52));
    QCOMPARE(u32(fixed, 0), 0xfeef04bdu);
    QCOMPARE(u32(fixed, 8), 0x00010000u); // file version 1.0 ...
    QCOMPARE(u32(fixed, 12), 0u); // ... .0.0
    QCOMPARE(u32(fixed, 16), 0x00010000u); // product version 1.0 ...
    QCOMPARE(u32(fixed, 20), 0u); // ... .0.0
    QCOMPARE(u32(fixed, 24), 0x3fu); // the usual flags mask
    QCOMPARE(u32(fixed, 28), 0u); // no flags
    QCOMPARE(u32(fixed, 32), 0x4u); // 32-bit Windows
    QCOMPARE(u32(fixed, 36), 0x1u); // an application
}

void TestWindowsResources::versionStrings()
{
    const VersionBlock *strings = m_version.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    QCOMPARE(strings->children.size(), qsizetype(1));
    const VersionBlock &table = strings->children.first();
    QCOMPARE(table.key, QStringLiteral("040904B0"));

    QList<std::pair<QString, QString>> entries;
    for (const VersionBlock &entry : table.children) {
        QVERIFY2(entry.isText, qPrintable(entry.key));
        entries.append({entry.key, entry.text()});
    }
    const QList<std::pair<QString, QString>> expected{
        {QStringLiteral("ProductName"), QStringLiteral("Vexlo")},
        {QStringLiteral("FileVersion"), QStringLiteral("1.00")},
        {QStringLiteral("ProductVersion"), QStringLiteral("1.00")},
        {QStringLiteral("InternalName"), QStringLiteral("Vexlo")},
        {QStringLiteral("OriginalFilename"), QStringLiteral("Vexlo.exe")},
    };
    QCOMPARE(entries, expected);
}

void TestWindowsResources::translation()
{
    const VersionBlock *variables = m_version.child(QStringLiteral("VarFileInfo"));
    QVERIFY(variables);
    QCOMPARE(variables->children.size(), qsizetype(1));
    const VersionBlock &translation = variables->children.first();
    QCOMPARE(translation.key, QStringLiteral("Translation"));
    QCOMPARE(translation.value.size(), qsizetype(4));
    QCOMPARE(u16(translation.value, 0), quint16(0x0409));
    QCOMPARE(u16(translation.value, 2), quint16(1200));
}

QTEST_GUILESS_MAIN(TestWindowsResources)
#include "tst_windows_resources.moc"
