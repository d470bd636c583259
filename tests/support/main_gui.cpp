#include "shell/GuardedApplication.h"

#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, so that an error escaping a handler is reported.
    sw::GuardedApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
