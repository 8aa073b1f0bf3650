#pragma once

// Running the command-line tool as a process, for the tests of tests/batch.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <string>

struct TWynik {
    int status;
    std::string wyjscie;
    std::string bledy;
};

// The tool with the arguments; without XDG_RUNTIME_DIR and QT_QPA_PLATFORM, as from a plain
// shell, so that Qt's notices would show on standard error.
inline TWynik Uruchom_Narzedzie(const QStringList& argumenty)
{
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    srodowisko.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(srodowisko);
    p.start(QStringLiteral(TARLUN_BATCH), argumenty);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

// The text of a PDF the tool wrote, laid out as on the page (pdftotext -layout).
inline std::string Tekst_Pdf(const QString& plik)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plik, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    return p.readAllStandardOutput().toStdString();
}
