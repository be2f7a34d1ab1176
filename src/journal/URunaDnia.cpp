/*
 * Shows the day's rune in a window that does not block the rest of the program. The constructor
 * builds the picture, name, date, read-only meaning and editable note, restores the saved size and
 * position, and connects the note to the journal. Pokaz fills every field from a RunyDni::Wynik
 * and brings the window forward. hideEvent saves the size and position under the same "RunaDnia"
 * key the constructor reads. The m_wypelnia flag is raised while Pokaz fills the fields, so that
 * filling the note is not written back to the journal as if the user had typed it.
 */
#include "journal/URunaDnia.h"

#include "app/Uglowna.h"
#include "app/komunikaty.h"
#include "spread/wyswietlanie.h"
#include "store/magazyn.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFRunaDnia::TFRunaDnia(TForm1 &glowna, QWidget *rodzic) : QDialog(rodzic), m_glowna(glowna)
{
    setWindowTitle(QStringLiteral("Runa dnia"));
    setAccessibleName(QStringLiteral("Runa dnia"));
    setModal(false);
    Obraz = new QLabel(this);
    // Fixed size; Pokaz scales the image into exactly this box, keeping its aspect ratio.
    Obraz->setFixedSize(114, 173);
    Obraz->setAlignment(Qt::AlignCenter);
    Obraz->setAccessibleName(QStringLiteral("Obraz runy"));
    Nazwa = new QLabel(this);
    QFont f = Nazwa->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    Nazwa->setFont(f);
    Nazwa->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // StrongFocus lets a keyboard user tab onto the name and select it, since the label otherwise
    // takes no focus.
    Nazwa->setFocusPolicy(Qt::StrongFocus);
    Data = new QLabel(this);
    Znaczenie = new QPlainTextEdit(this);
    Znaczenie->setReadOnly(true);
    Znaczenie->setAccessibleName(QStringLiteral("Znaczenie"));
    // Tab leaves the field instead of inserting a tab character, so keyboard users can get past
    // it.
    Znaczenie->setTabChangesFocus(true);
    Znaczenie->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Notatka = new QPlainTextEdit(this);
    Notatka->setAccessibleName(QStringLiteral("Notatka"));
    Notatka->setTabChangesFocus(true);
    Notatka->setMaximumHeight(80);
    Stan = new QLabel(this);
    Stan->setWordWrap(true);
    Stan->hide();
    Zamknij = new QPushButton(QStringLiteral("&Zamknij"), this);
    Zamknij->setAccessibleName(QStringLiteral("Zamknij"));
    // Without this the button would become the default one whenever it got focus.
    Zamknij->setAutoDefault(false);

    auto *znaczenieEtykieta = new QLabel(QStringLiteral("Z&naczenie:"), this);
    // The & in the label gives an Alt shortcut that moves focus to its buddy field; Alt+N goes to
    // the meaning and Alt+O to the note.
    znaczenieEtykieta->setBuddy(Znaczenie);
    auto *notatkaEtykieta = new QLabel(QStringLiteral("N&otatka:"), this);
    notatkaEtykieta->setBuddy(Notatka);
    auto *prawa = new QVBoxLayout;
    prawa->addWidget(Data);
    prawa->addWidget(Nazwa);
    prawa->addWidget(znaczenieEtykieta);
    prawa->addWidget(Znaczenie, 1);
    auto *gora = new QHBoxLayout;
    gora->addWidget(Obraz, 0, Qt::AlignTop);
    gora->addLayout(prawa, 1);
    auto *dol = new QHBoxLayout;
    dol->addStretch(1);
    dol->addWidget(Zamknij);
    auto *uklad = new QVBoxLayout(this);
    uklad->addLayout(gora, 1);
    uklad->addWidget(notatkaEtykieta);
    uklad->addWidget(Notatka);
    uklad->addWidget(Stan);
    uklad->addLayout(dol);
    resize(560, 380);
    // The geometry comes from what hideEvent stored; it is empty the first time, so the window
    // keeps the 560 by 380 size set above.
    const QByteArray geometria = m_glowna.Dodatki.Geometria(QStringLiteral("RunaDnia"));
    if (!geometria.isEmpty())
        restoreGeometry(geometria);

    connect(Zamknij, &QPushButton::clicked, this, &QDialog::close);
    // Saved as typed, like the journal's notes.
    connect(Notatka, &QPlainTextEdit::textChanged, this, [this] {
        // Pokaz calls setPlainText on the note with this flag raised, and that call emits
        // textChanged; without the check the filled note would be saved back as if typed.
        if (m_wypelnia)
            return;
        // The note is kept in m_wynik even when it cannot be saved, so that Pokaz can carry it
        // over for the same day.
        m_wynik.Wpis.Notatka = Notatka->toPlainText();
        // When the rune was not kept, or no journal was given, the note lives only in memory.
        if (!m_wynik.Zachowana || !m_dziennik)
            return;
        QString blad;
        // Every change writes the whole note. A failure shows the error, and a success emits the
        // entry's id.
        if (!m_dziennik->UstawNotatke(m_wynik.Wpis.Id, m_wynik.Wpis.Notatka, &blad))
            Komunikat(this, blad);
        else
            emit ZmienionoNotatke(m_wynik.Wpis.Id);
    });
}

void TFRunaDnia::Pokaz(const RunyDni::Wynik &wynik, Dziennik *dziennik)
{
    // This must be raised before setPlainText on the note below.
    m_wypelnia = true;
    // A note typed into an unkept rune stays for the run.
    const bool taSama = !m_wynik.Zachowana && !wynik.Zachowana && m_wynik.Wpis.Dzien == wynik.Wpis.Dzien;
    const QString notatka = taSama ? m_wynik.Wpis.Notatka : wynik.Wpis.Notatka;
    m_wynik = wynik;
    m_wynik.Wpis.Notatka = notatka;
    m_dziennik = dziennik;
    // value(0) gives a default card when the entry has no cards, so the code never indexes an
    // empty list; the name is then empty.
    const KartaWpisu k = m_wynik.Wpis.Karty.value(0);
    // A result of 0 means no deck in the store matches the entry, and the picture is skipped.
    const int talia = m_glowna.TaliaWpisu(m_wynik.Wpis);
    QImage obraz;
    QString znaczenie;
    // An exception from the store leaves the image null or the meaning empty, or both; the window
    // still opens.
    try {
        if (talia > 0)
            obraz = ObrazKarty(m_glowna.Magazyn().ObrazekKarty(k.NrKarty, talia, QStringLiteral("Obrazek1024")),
                               k.Odwrocona);
        znaczenie = m_glowna.Magazyn().ZnaczenieKarty(k.NrKarty, k.Odwrocona);
    } catch (const std::exception &) {
    }
    Obraz->setPixmap(obraz.isNull() ? QPixmap()
                                    : QPixmap::fromImage(
                                        obraz.scaled(Obraz->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // When there is no picture, the card's name is written in the picture's place.
    Obraz->setText(obraz.isNull() ? k.Nazwa : QString());
    Nazwa->setText(k.Nazwa);
    Nazwa->setAccessibleName(k.Nazwa);
    // The program speaks Polish whatever the system's locale.
    Data->setText(
        QLocale(QLocale::Polish)
            .toString(QDate::fromString(m_wynik.Wpis.Dzien, Qt::ISODate), QStringLiteral("dddd, d MMMM yyyy")));
    Znaczenie->setPlainText(znaczenie);
    Notatka->setPlainText(notatka);
    // This line is shown only when the rune was not kept in the journal.
    Stan->setText(QStringLiteral("Nie udało się zachować runy dnia w dzienniku; do końca tej sesji program pokazuje "
                                 "tę samą runę."));
    Stan->setVisible(!m_wynik.Zachowana);
    m_wypelnia = false;
    // show alone would leave a window that is already open behind others; raise and activateWindow
    // bring it to the front.
    show();
    raise();
    activateWindow();
}

void TFRunaDnia::hideEvent(QHideEvent *e)
{
    // This runs on every hide, including a close through Zamknij, so the next constructor restores
    // the last geometry.
    m_glowna.Dodatki.UstawGeometrie(QStringLiteral("RunaDnia"), saveGeometry());
    QDialog::hideEvent(e);
}
