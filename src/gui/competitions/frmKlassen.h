#pragma once

#include <QDialog>

class QToolBar;

namespace sw {

// The two federation tables, shown and printed: "Normaal" (three tables, one per small-table
// discipline) and "Recreanten" (one table for "Libre klein"). Modal; they change nothing.
class frmKlassen : public QDialog
{
    Q_OBJECT
public:
    enum class Soort { Normaal, Recreanten };

    frmKlassen(Soort soort, QWidget *parent);

    // "Printen": the table(s) on one page, with the page header.
    static void printTables(Soort soort);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Toolbar1_ButtonClick(const QString &key);

    Soort m_soort;
    QToolBar *Toolbar1 = nullptr;
};

// The windows of the two tables: "frmKlassenN" and "frmKlassenR".
class frmKlassenN : public frmKlassen
{
    Q_OBJECT
public:
    explicit frmKlassenN(QWidget *parent = nullptr) : frmKlassen(Soort::Normaal, parent) {}
};

class frmKlassenR : public frmKlassen
{
    Q_OBJECT
public:
    explicit frmKlassenR(QWidget *parent = nullptr) : frmKlassen(Soort::Recreanten, parent) {}
};

// Shows a table window modally and returns when it is closed.
void showFederationTableNormaal(QWidget *parent = nullptr);
void showFederationTableRecreanten(QWidget *parent = nullptr);

} // namespace sw
