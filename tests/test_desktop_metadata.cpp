// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry and the AppStream metadata pass their validators without a remark.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "Test_Kit.h"

// Runs two external validators, one per data row, over the desktop entry and the AppStream
// metadata. The data method names each program with its arguments; the test method starts it,
// waits for its end and judges both its exit code and its text. A row whose program is not
// installed is skipped, not failed.
class Test_Desktop_Metadata : public QObject {
    Q_OBJECT
private slots:
    void validator_accepts_the_file_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate")
                                       << QStringList{QStringLiteral(TARNVALE_DESKTOP_ENTRY)};
        // --no-net: the URLs are checked for their form, not fetched.
        QTest::newRow("AppStream metadata")
            << QStringLiteral("appstreamcli")
            << QStringList{QStringLiteral("validate"), QStringLiteral("--pedantic"), QStringLiteral("--no-net"),
                           QStringLiteral(TARNVALE_METAINFO)};
    }

    void validator_accepts_the_file()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        if (QStandardPaths::findExecutable(program).isEmpty())
            QSKIP(qPrintable(program + QStringLiteral(" is not installed (scripts/install-deps --tests installs it).")));
        QProcess validator;
        // With standard error merged into standard output, the single readAll() below gets remarks
        // from both channels.
        validator.setProcessChannelMode(QProcess::MergedChannels);
        validator.start(program, arguments);
        QVERIFY2(validator.waitForFinished(kit::Longest_Wait_ms), qPrintable(program + QStringLiteral(" did not end")));
        const QString output = QString::fromUtf8(validator.readAll());
        // An exit code of 0 does not rule out warnings or hints, so the text is searched as well.
        QVERIFY2(validator.exitCode() == 0, qPrintable(output));
        // Every remark, pedantic ones included: "P: id:3: tag" or "file: warning: text".
        static const QRegularExpression remark(QStringLiteral("^[EWIP]: |: (error|warning|hint): "),
                                               QRegularExpression::MultilineOption);
        // The multiline option lets ^ match after each line break, so a "W: " that opens the fifth
        // line is found too.
        QVERIFY2(!output.contains(remark), qPrintable(output));
    }
};

QTEST_GUILESS_MAIN(Test_Desktop_Metadata)
#include "test_desktop_metadata.moc"
