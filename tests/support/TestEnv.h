#pragma once

#include "support/FakeMessages.h"
#include "support/FakePrinter.h"
#include "support/Fakes.h"

#include <QTemporaryDir>

namespace swtest {

// A clean program state for one test: a private program folder and competition folder, every
// shared variable reset, and test doubles for every platform service.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();

    QString programFolder() const { return m_dir.path() + QStringLiteral("/prog/"); }
    QString competitionFolder() const { return m_dir.path() + QStringLiteral("/comp/"); }
    // Where the program finds the data it ships (the help file) during the test.
    QString dataFolder() const { return m_dir.path() + QStringLiteral("/shipped/"); }
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }

    FakeMessages messages;
    FakeModal modal;
    FakeClock clock;
    FakeSound sound;
    FakeUrls urls;
    FakeInstance instance;
    FakePrintDialog printDialog;
    FakeColorDialog colorDialog;
    FakePrinterFactory printers;

private:
    QTemporaryDir m_dir;
};

} // namespace swtest
