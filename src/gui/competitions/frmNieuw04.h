#pragma once

#include "competitions/WizardStep.h"

class QLabel;

namespace sw {

class FolderBrowser;

// Step 4 of the new-competition wizard: the folder of the competition, and "Opslaan", which
// creates the settings file and loads the new competition.
class frmNieuw04 : public WizardStep
{
    Q_OBJECT
public:
    explicit frmNieuw04(QWidget *parent = nullptr);

    FolderBrowser *browser() const { return m_browser; }

protected:
    void Command2_Click() override;
    QString stepHelp() const override;

private:
    void buildControls();
    void Form_Load();
    void Dir1_Change(const QString &folder);

    QLabel *lblNaam = nullptr;
    FolderBrowser *m_browser = nullptr;
};

} // namespace sw
