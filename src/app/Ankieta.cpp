/*
 * Shows a small fixed-size dialog whose "Otwórz ankietę" button looks for the questionnaire
 * document and asks the desktop to open it, while "Anuluj" rejects the dialog. OtworzAnkiete tries
 * each entry of Miejsca in order and reports through ZglosBladProgramu when no entry is a regular
 * file or when no program opens it.
 */
#include "app/Ankieta.h"
#include "app/Uglowna.h"
#include "app/komunikaty.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TFormAnkieta::TFormAnkieta(QWidget *rodzic) : QDialog(rodzic)
{
    setWindowTitle(QStringLiteral("Ankieta"));
    auto *opis = new QLabel(QStringLiteral("Pomóż nam ulepszyć program Lomi.\n"
                                           "Otwórz ankietę, wypełnij ją i prześlij autorom."));
    Otworz = new QPushButton(QStringLiteral("Otwórz ankietę"));
    Anuluj = new QPushButton(QStringLiteral("Anuluj"));
    // The lambda drops OtworzAnkiete's result, and the dialog stays open either way.
    connect(Otworz, &QPushButton::clicked, this, [this] { OtworzAnkiete(); });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Otworz);
    przyciski->addWidget(Anuluj);
    auto *l = new QVBoxLayout(this);
    l->addWidget(opis);
    l->addLayout(przyciski);
    // Runs after every widget is in the layout, so the fixed size fits all of them and the user
    // cannot resize the dialog.
    setFixedSize(sizeHint());
}

bool TFormAnkieta::OtworzAnkiete()
{
    QFileInfo plik;
    QStringList foldery;
    // The first entry that is a regular file wins. For two missing entries, both folders are
    // gathered and joined as "A ani w folderze B" in the report.
    for (const QString &miejsce : Miejsca) {
        plik = QFileInfo(miejsce);
        if (plik.isFile())
            break;
        foldery << QDir::toNativeSeparators(plik.absolutePath());
        // Emptied so that an empty path after the loop means no entry matched. An empty Miejsca
        // also ends there, with no folder in the report.
        plik = QFileInfo();
    }
    if (plik.filePath().isEmpty()) {
        ZglosBladProgramu(this,
                          QStringLiteral("Nie można otworzyć dokumentu \"ankieta.rtf\": "
                                         "plik nie istnieje w folderze %1.")
                              .arg(foldery.join(QStringLiteral(" ani w folderze "))));
        return false;
    }
    // A false answer means no program could open it.
    if (!OtworzDokumentPulpitu(QUrl::fromLocalFile(plik.absoluteFilePath()))) {
        ZglosBladProgramu(this,
                          QStringLiteral("Nie można otworzyć dokumentu \"%1\": "
                                         "brak programu, który go otwiera.")
                              .arg(plik.absoluteFilePath()));
        return false;
    }
    return true;
}
