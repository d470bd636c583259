/*
 * Checks that installDutchTranslations makes QMessageBox's standard buttons read Ja, Nee and
 * Annuleren. The test is skipped when Qt's Dutch qtbase catalogue is not installed. Afterwards it
 * removes and deletes the translators it added.
 */
#include "platform/Translations.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(Translations, StandardButtonsSpeakDutch)
{
    const QString catalogue =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_nl.qm");
    if (!QFile::exists(catalogue))
        GTEST_SKIP() << "Qt's Dutch catalogue is not installed";
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    // The translators present before, so the cleanup at the end removes only the ones added here.
    const auto before = app->findChildren<QTranslator *>();
    ASSERT_TRUE(sw::installDutchTranslations(*app));

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const auto caption = [&](QMessageBox::StandardButton b) {
        // Mnemonic ampersands are stripped, so the comparison does not depend on where the
        // shortcut letter falls.
        return box.button(b)->text().remove(QLatin1Char('&'));
    };
    EXPECT_EQ(caption(QMessageBox::Yes), QStringLiteral("Ja"));
    EXPECT_EQ(caption(QMessageBox::No), QStringLiteral("Nee"));
    EXPECT_EQ(caption(QMessageBox::Cancel), QStringLiteral("Annuleren"));

    // Leave the other tests the catalogue they started with.
    for (QTranslator *t : app->findChildren<QTranslator *>())
        if (!before.contains(t)) {
            // Removed before being deleted, so the application holds no dangling translator.
            QCoreApplication::removeTranslator(t);
            delete t;
        }
}
