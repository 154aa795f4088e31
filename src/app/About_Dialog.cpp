// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About_Dialog.h"

#include "platform/Ask.h"
#include "tools/Tool_Versions.h"
#include "tools/Working_Files.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A text the keyboard can reach, select and (for links) follow; a screen reader reads it.
QLabel* Add_Text(QVBoxLayout* layout, const QString& name, const QString& text, const QString& accessibleName,
                 Qt::TextFormat format = Qt::PlainText)
{
    // Made without a parent: adding it to the layout, which is already installed on the dialog,
    // gives it to the dialog to delete.
    auto* label = new QLabel(text);
    label->setTextFormat(format);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAccessibleName(accessibleName);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Set after the interaction flags, because setting those picks a focus policy of its own.
    label->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(label);
    return label;
}

// An empty version means that it could not be read; the text then names the program, as in "sox
// (its version could not be read)".
QString Version_Or_Unknown(const QString& version, const QString& program)
{
    return version.isEmpty() ? About_Dialog::tr("%1 (its version could not be read)").arg(program) : version;
}
}  // namespace

// Takes the versions as finished texts, so that building the dialog runs no program. The order of
// the Add_Text calls is the order on the screen.
About_Dialog::About_Dialog(const QString& soxVersion, const QString& ffmpegVersion, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Tarnvale"));
    auto* layout = new QVBoxLayout(this);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    icon->setAlignment(Qt::AlignHCenter);
    icon->setAccessibleName(tr("Tarnvale icon"));
    layout->addWidget(icon);

    const QString version = QStringLiteral(TARNVALE_VERSION);
    const QString title = tr("Tarnvale %1").arg(version);
    QLabel* name = Add_Text(layout, QStringLiteral("aboutName"), title, title);
    // Enlarges a copy of the label's own font, so the title follows the user's font size: 10
    // points become 15.
    QFont larger = name->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    larger.setBold(true);
    name->setFont(larger);
    name->setAlignment(Qt::AlignHCenter);
    Add_Text(layout, QStringLiteral("aboutPurpose"),
             tr("An audio editor for recordings. Every change of audio is made by sox or ffmpeg on files in "
                "~/Documents/Tarnvale."),
             tr("What Tarnvale does"));
    // The address goes into rich text twice, as the link's target and as its visible words, so it
    // is escaped for HTML first.
    const QString website = QStringLiteral(TARNVALE_URL_HOME);
    QLabel* link = Add_Text(layout, QStringLiteral("aboutWebsite"),
                            QStringLiteral("<a href=\"%1\">%1</a>").arg(website.toHtmlEscaped()), tr("Website"), Qt::RichText);
    // Without this the label would only emit linkActivated, and nothing here listens to it.
    link->setOpenExternalLinks(true);
    link->setAlignment(Qt::AlignHCenter);
    Add_Text(layout, QStringLiteral("aboutLicence"),
             tr("Tarnvale is free software under the GNU General Public License, version 3 or any later version "
                "(GPL-3.0-or-later). It comes with absolutely no warranty."),
             tr("Licence"));
    Add_Text(layout, QStringLiteral("aboutTools"),
             tr("It works with %1 and %2.").arg(Version_Or_Unknown(soxVersion, QStringLiteral("sox")),
                                                     Version_Or_Unknown(ffmpegVersion, QStringLiteral("ffmpeg"))),
             tr("Programs in use"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->setObjectName(QStringLiteral("aboutButtons"));
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("aboutClose"));
    close->setAccessibleName(tr("Close"));
    close->setDefault(true);
    // Close has the reject role in a button box, so its click arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The keyboard starts on Close, so Enter or Escape ends the dialog at once.
    close->setFocus();
}

// Both versions are read before the dialog is built. It lives on the stack and is gone once
// Run_Dialog returns.
void Show_About(QWidget* parent)
{
    About_Dialog dialog(Sox_Version(Tools().s_Sox_Path), FFmpeg_Version(Tools().s_FFmpeg_Path), parent);
    Asker().Run_Dialog(dialog);
}
