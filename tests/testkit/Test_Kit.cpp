#include "Test_Kit.h"

#include "app/AppDelegate.h"
#include "document/Document.h"
#include "platform/Document_Controller.h"
#include "tools/Working_Files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <sndfile.h>

#include <cmath>
#include <vector>

namespace kit {

QString Use_Fresh_Working_Folder()
{
    const QString folder = QDir::homePath() + QStringLiteral("/Documents/Tarnvale");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    Tools().s_Output_Folder = folder;
    Tools().sSoxPath = QStandardPaths::findExecutable(QStringLiteral("sox"));
    Tools().sFFmpegPath = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    return folder;
}

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, arguments);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAll());
}

QString Make_Wav(const QString& name, const QStringList& synthWords)
{
    const QString dir = QDir::homePath() + QStringLiteral("/inputs");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    QFile::remove(path);
    Run(QStringLiteral("sox"), QStringList{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                           QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                           QStringLiteral("16"), path} + synthWords);
    return path;
}

Audio_Stats Stats(const QString& path, double from, double length)
{
    Audio_Stats stats;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return stats;
    stats.channels = info.channels;
    stats.sampleRate = info.samplerate;
    stats.seconds = double(info.frames) / info.samplerate;
    sf_count_t first = sf_count_t(from * info.samplerate);
    sf_count_t count = length < 0 ? info.frames - first : sf_count_t(length * info.samplerate);
    count = std::max<sf_count_t>(0, std::min(count, info.frames - first));
    sf_seek(file, first, SEEK_SET);
    std::vector<float> buffer(size_t(4096) * info.channels);
    double sum = 0;
    sf_count_t done = 0;
    while (done < count) {
        const sf_count_t want = std::min<sf_count_t>(4096, count - done);
        const sf_count_t got = sf_readf_float(file, buffer.data(), want);
        if (got <= 0)
            break;
        for (sf_count_t i = 0; i < got * info.channels; ++i) {
            sum += double(buffer[i]) * buffer[i];
            stats.peak = std::max(stats.peak, double(std::fabs(buffer[i])));
        }
        done += got;
    }
    sf_close(file);
    if (done > 0 && sum > 0)
        stats.rms_dB = 10 * std::log10(sum / double(done * info.channels));
    return stats;
}

AppDelegate& Start_Application()
{
    static AppDelegate* app = [] {
        auto* delegate = new AppDelegate;
        delegate->awakeFromNib();
        if (!delegate->applicationDidFinishLaunching())
            qFatal("the application did not start");
        return delegate;
    }();
    return *app;
}

Document* New_Document()
{
    Start_Application();
    Document* document = Document_Controller::Instance().New_Document();
    if (!QTest::qWaitFor([document] { return document->b_Audio_Loaded; }, 10000))
        qWarning("the document did not load its first track");
    return document;
}

Document* Open_Document(const QString& path)
{
    Document* document = New_Document();
    if (!document->Open_Audio_File(path))
        qWarning("could not open %s", qPrintable(path));
    return document;
}

QStringList Fill_Controls(QWidget* dialog, const QVariantMap& controls)
{
    QStringList missing;
    for (auto it = controls.begin(); it != controls.end(); ++it) {
        QWidget* control = dialog->findChild<QWidget*>(it.key());
        if (auto* slider = qobject_cast<QSlider*>(control))
            slider->setValue(it.value().toInt());
        else if (auto* text = qobject_cast<QLineEdit*>(control))
            text->setText(it.value().toString());
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->setCurrentIndex(it.value().toInt());
        else if (auto* radio = qobject_cast<QRadioButton*>(control))
            radio->click();
        else
            missing << it.key();
    }
    return missing;
}

void Answer_Open_Panel(const QString& path)
{
    When_Shown<QFileDialog>([path](QFileDialog* panel) {
        if (path.isEmpty())
            return panel->reject();
        panel->selectFile(path);
        QMetaObject::invokeMethod(panel, "accept", Qt::QueuedConnection);
    });
}

QStringList Working_Folder_Files()
{
    return QDir(Tools().s_Output_Folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void Finish(int status)
{
    AppDelegate::Terminate_App(status);
}

}  // namespace kit

Alert_Catcher::Alert_Catcher(int pressButton)
    : m_Press(pressButton)
{
    connect(&m_Timer, &QTimer::timeout, this, &Alert_Catcher::Poll);
    m_Timer.start(20);
}

void Alert_Catcher::Poll()
{
    const auto boxes = QApplication::topLevelWidgets();
    for (QWidget* w : boxes) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible() || box->property("caught").toBool())
            continue;
        box->setProperty("caught", true);
        texts << box->text();
        informativeTexts << box->informativeText();
        const auto buttons = box->buttons();
        if (buttons.isEmpty()) {
            box->reject();
            continue;
        }
        const int index = m_Press < 0 || m_Press >= buttons.size() ? int(buttons.size()) - 1 : m_Press;
        QMetaObject::invokeMethod(buttons.at(index), "click", Qt::QueuedConnection);
    }
}
