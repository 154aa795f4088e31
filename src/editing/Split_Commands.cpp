#include "editing/Split_Commands.h"

#include "app/AppDelegate.h"
#include "document/Document.h"
#include "editing/Window_Split_Silence.h"
#include "platform/Alert.h"
#include "tools/Tool_Command.h"
#include "tools/Tool_Patterns.h"
#include "tools/Working_Files.h"
#include "views/Waveform_Plot.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>

namespace {
struct Piece {
    QString start;
    QString duration;
};

QString Base_Name(const Document& document)
{
    return QFileInfo(document.s_WAV_File_Path).completeBaseName();
}

// Each split replaces the whole queue; the new documents take the parts in order.
void Open_Parts(const Document& document, const QStringList& parts)
{
    AppDelegate& app = AppDelegate::Instance();
    app.array_Pre_Generated_Docs = parts;
    app.u_Pre_Generated_Docs_Index = 0;
    app.color_Pre_Generated_Docs = document.audioPlot->Waveform_Colour();
    app.openPreGeneratedDocuments();
}

void Split_Into(Document& document, const QList<Piece>& pieces)
{
    const QString base = Base_Name(document);
    Tool_Command command;
    QStringList parts;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString part = QStringLiteral("%1/%2_PART_%3.wav").arg(Tools().s_Output_Folder, base).arg(i + 1);
        Remove_Working_File(part);
        Extract_Segment(command, document.s_WAV_File_Path, pieces[i].start, pieces[i].duration, part);
        parts << part;
    }
    const bool written = std::all_of(parts.cbegin(), parts.cend(), File_Was_Written);
    if (command.Cancelled() || !written) {
        for (const QString& part : parts)
            Remove_Working_File(part);
        if (!command.Cancelled())
            Show_Error(QStringLiteral("The track could not be split: a part could not be written."));
        return;
    }
    Open_Parts(document, parts);
}

// The numbered files that sox writes for a split on silence, in number order.
QFileInfoList Numbered_Parts(const QString& folder, const QString& base)
{
    const QRegularExpression numbered(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(base) + QStringLiteral("_PART_\\d{3,}\\.wav")));
    QFileInfoList found;
    const QFileInfoList entries = QDir(folder).entryInfoList({base + QStringLiteral("_PART_*.wav")}, QDir::Files,
                                                             QDir::Name);
    for (const QFileInfo& entry : entries)
        if (numbered.match(entry.fileName()).hasMatch())
            found << entry;
    return found;
}

QString Numbered_Part(const QString& folder, const QString& base, int n)
{
    return folder + QLatin1Char('/') + base + QStringLiteral("_PART_") + QString::asprintf("%03d", n) +
           QStringLiteral(".wav");
}
}

void Document::OnPopupSplit2PartsCurrentPosition()
{
    if (!b_Audio_Loaded)
        return;
    Calculate_Segment_Variables();
    Split_Into(*this, {{QStringLiteral("0"), sCurrentPosition}, {sCurrentPosition, sDurationSegmentAfterCurrentPosition}});
}

void Document::OnPopupSplit3PartsBeforeSelectionAfter()
{
    if (!b_Audio_Loaded)
        return;
    Calculate_Segment_Variables();
    Split_Into(*this, {{QStringLiteral("0"), sStartSelection},
                       {sStartSelection, sDurationSelection},
                       {sEndSelection, sDurationLastSegment}});
}

void Document::OnPopupSplitOnSilence()
{
    if (!b_Audio_Loaded)
        return;
    const auto dialog = Run_Parameter_Dialog<Window_Split_Silence>(QString());
    const float minimum = dialog->f_Minimum;
    const float maximum = dialog->f_Maximum;
    const quint64 threshold = dialog->f_Threshold;
    if (!dialog->bOK)
        return;

    const QString folder = QFileInfo(s_WAV_File_Path).absolutePath();
    const QString base = Base_Name(*this);
    const AppDelegate& app = AppDelegate::Instance();
    // Parts of an earlier split are removed, except those a document still works on;
    // those are recognised afterwards by being unchanged, so only this run's parts open.
    QHash<QString, QDateTime> kept;
    for (const QFileInfo& old : Numbered_Parts(folder, base)) {
        if (app.File_Still_Named(old.filePath(), nullptr))
            kept.insert(old.filePath(), old.lastModified());
        else
            Remove_Working_File(old.filePath());
    }

    const QString level = QString::asprintf("%d%%", int(threshold));
    Tool_Command command;
    command.Sox({s_WAV_File_Path, folder + QLatin1Char('/') + base + QStringLiteral("_PART_.wav"),
                 QStringLiteral("silence"), QStringLiteral("1"), QString::asprintf("%.2f", minimum), level,
                 QStringLiteral("1"), QString::asprintf("%.2f", maximum), level, QStringLiteral(":"),
                 QStringLiteral("newfile"), QStringLiteral(":"), QStringLiteral("restart")});

    QStringList parts;
    for (int n = 1;; ++n) {
        const QFileInfo part(Numbered_Part(folder, base, n));
        if (!part.exists() || (kept.contains(part.filePath()) && kept.value(part.filePath()) == part.lastModified()))
            break;
        // sox ends with an empty part when the track ends in silence.
        if (command.Cancelled() || Exact_Length_Seconds(part.filePath()) <= 0) {
            if (!app.File_Still_Named(part.filePath(), nullptr))
                Remove_Working_File(part.filePath());
            continue;
        }
        parts << part.filePath();
    }
    if (command.Cancelled())
        return;
    if (parts.isEmpty())
        return Show_Notice(tr("No sound was found: the track was not split."));
    Open_Parts(*this, parts);
}

void Add_Split_Actions(Document& document, QMenu* menu)
{
    const auto add = [&document, menu](const char* name, const QString& text, void (Document::*handler)()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        QObject::connect(action, &QAction::triggered, &document, handler);
    };
    add("OnPopupSplit2PartsCurrentPosition", QObject::tr("Split in Two at the Play Position"),
        &Document::OnPopupSplit2PartsCurrentPosition);
    add("OnPopupSplit3PartsBeforeSelectionAfter", QObject::tr("Split in Three at the Selection"),
        &Document::OnPopupSplit3PartsBeforeSelectionAfter);
    add("OnPopupSplitOnSilence", QObject::tr("Split on Silence…"), &Document::OnPopupSplitOnSilence);
}
