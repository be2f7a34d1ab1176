// SPDX-License-Identifier: GPL-3.0-or-later
#include "ownspreads/UProjektant.h"

#include "app/UEkran.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Frame pens: plain, chosen, and marked faulty by Sprawdz; in paintEvent a faulty frame stays red
// even when chosen.
const QColor KolorRamki(255, 255, 255);
const QColor KolorWybranej(255, 215, 0);
const QColor KolorBledu(220, 30, 30);

QString OpisKlawiszy()
{
    return QStringLiteral("Strzałki przesuwają wybraną pozycję o 5, z klawiszem Shift o 1; spacja kładzie ją "
                          "w poprzek i z powrotem; Page Up i Page Down wybierają inną pozycję.");
}

// The reduced table is a drawing the keys act on, not an empty filler.
QAccessibleInterface *fabrykaDostepnosci(const QString &klasa, QObject *o)
{
    // The class is matched by name; returning nullptr leaves every other widget to Qt's other
    // factories.
    if (klasa == QLatin1String("TPodgladStolu") && o && o->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(o), QAccessible::Canvas);
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------- the reduced table

TPodgladStolu::TPodgladStolu(ProjektRozkladu &projekt, QWidget *rodzic) : QWidget(rodzic), m_projekt(projekt)
{
    // The static initialiser runs once per process, so the factory is installed only by the first
    // preview built.
    static const bool zarejestrowana = [] {
        QAccessible::installFactory(fabrykaDostepnosci);
        return true;
    }();
    Q_UNUSED(zarejestrowana);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole dirty rectangle itself, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Stolik"));
    setAccessibleDescription(OpisKlawiszy());
    setMouseTracking(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TPodgladStolu::UstawTlo(const QImage &tlo)
{
    m_tlo = tlo;
    // Drops the scaled copy; paintEvent scales the new image on the next paint.
    m_tloWSkali = QPixmap();
    update();
}

void TPodgladStolu::UstawCzerwone(const QSet<int> &czerwone)
{
    // An unchanged set of faulty positions causes no repaint.
    if (czerwone == m_czerwone)
        return;
    m_czerwone = czerwone;
    update();
}

QRect TPodgladStolu::Ramka(int k) const
{
    // A number outside 1..Liczba has no frame and gives an empty rectangle.
    if (k < 1 || k > m_projekt.Liczba())
        return {};
    return Widok().NaPiksele(ProstokatKarty(m_projekt.Pozycja(k))).toAlignedRect();
}

void TPodgladStolu::resizeEvent(QResizeEvent *)
{
    // The scaled background fits the old size only; paintEvent rebuilds it.
    m_tloWSkali = QPixmap();
}

void TPodgladStolu::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    const WidokStolu w = Widok();
    const QRect stol = w.Stol().toAlignedRect();
    // Around the table: where a card may stick out, but lies outside.
    p.fillRect(e->rect(), palette().color(QPalette::Dark));
    if (m_tloWSkali.size() != stol.size()) {
        // Scaled once per size: a drag repaints many times a second.
        m_tloWSkali = m_tlo.isNull()
            ? QPixmap()
            : QPixmap::fromImage(m_tlo.scaled(stol.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (m_tloWSkali.isNull())
        p.fillRect(stol, QColor(40, 70, 50));
    else
        p.drawPixmap(stol.topLeft(), m_tloWSkali);

    p.setRenderHint(QPainter::Antialiasing);
    QFont f = font();
    f.setBold(true);
    // The number's size follows the table's scale, but never below 9 pixels.
    f.setPixelSize(std::max(9, int(w.skala * 32)));
    p.setFont(f);
    // Frames are drawn in KolejnoscRysowania order, so a later one covers an earlier one where
    // they overlap.
    for (int k : m_projekt.KolejnoscRysowania()) {
        const QRectF r = w.NaPiksele(ProstokatKarty(m_projekt.Pozycja(k)));
        // Skips frames outside the dirty area. The test widens each frame by 3 pixels for the pen,
        // and to the right by one card width for the number beside a card across.
        if (!e->rect().intersects(r.toAlignedRect().adjusted(-3, -3, 3 + int(r.width()), 3)))
            continue;
        const bool bledna = m_czerwone.contains(k);
        const bool wybrana = k == m_projekt.Wybrana();
        QColor wypelnienie = bledna ? KolorBledu : QColor(20, 20, 20);
        wypelnienie.setAlpha(bledna ? 110 : 90);
        p.setBrush(wypelnienie);
        // A faulty frame's colour wins over the chosen one; the chosen frame is drawn with a
        // 3-pixel pen, the others with 1.5.
        p.setPen(QPen(bledna ? KolorBledu : (wybrana ? KolorWybranej : KolorRamki), wybrana ? 3 : 1.5));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 4, 4);
        p.setPen(bledna ? QColor(255, 220, 220) : (wybrana ? KolorWybranej : KolorRamki));
        // A card across lies on the middle of the one it crosses: its number
        // stands beside it, as on the table, so that both numbers show.
        if (m_projekt.Pozycja(k).WPoprzek)
            p.drawText(QRectF(r.right() + 3, r.top(), r.width(), r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(k));
        else
            p.drawText(r, Qt::AlignCenter, QString::number(k));
    }
    if (hasFocus()) {
        // Focus on the picture itself, besides the chosen frame.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void TPodgladStolu::odswiezObszar(const QRect &przed, int k)
{
    // The frame's old and new place, with room for the thick pen and for the
    // number beside a card across.
    const QRect teraz = Ramka(k);
    // Uses the same margins as paintEvent's test, so a moved frame leaves no trace at its old
    // place.
    update(przed.united(teraz).adjusted(-4, -4, 4 + teraz.width(), 4));
}

void TPodgladStolu::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Works in table units, not pixels; Trafiona gives 0 when no frame is under the pointer, and
    // then no drag starts.
    const QPointF u = Widok().NaJednostki(e->position());
    const int k = m_projekt.Trafiona(u);
    if (k == 0)
        return;
    m_ciagniona = k;
    const PozycjaWlasna &poz = m_projekt.Pozycja(k);
    // The grip is kept so the card moves with the pointer without jumping. A click at units (130,
    // 70) on a card at L=100, T=50 keeps (30, 20); moving to (150, 90) places the card at (120,
    // 70).
    m_chwyt = u - QPointF(poz.L, poz.T);
    // Only a change of choice repaints and tells the dialog.
    if (k != m_projekt.Wybrana()) {
        m_projekt.Wybierz(k);
        update();
        emit Wybrano(k);
    }
}

void TPodgladStolu::mouseMoveEvent(QMouseEvent *e)
{
    // A move counts only while a drag that started on a frame is held down by the left button.
    if (!m_ciagniona || !(e->buttons() & Qt::LeftButton))
        return;
    const QPointF u = Widok().NaJednostki(e->position()) - m_chwyt;
    const QRect przed = Ramka(m_ciagniona);
    // No snapping: the unit under the pointer, nearest.
    if (m_projekt.UstawMiejsce(m_ciagniona, qRound(u.x()), qRound(u.y()))) {
        odswiezObszar(przed, m_ciagniona);
        emit Zmieniono();
    }
}

void TPodgladStolu::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_ciagniona = 0;
    QWidget::mouseReleaseEvent(e);
}

void TPodgladStolu::keyPressEvent(QKeyEvent *e)
{
    const int k = m_projekt.Wybrana();
    // Arrows move by KrokKlawisza units, or by 1 with Shift.
    const int krok = e->modifiers() & Qt::ShiftModifier ? 1 : KrokKlawisza;
    int dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dx = -krok;
        break;
    case Qt::Key_Right:
        dx = krok;
        break;
    case Qt::Key_Up:
        dy = -krok;
        break;
    case Qt::Key_Down:
        dy = krok;
        break;
    case Qt::Key_Space:
        if (k && m_projekt.Obroc(k)) {
            update();
            emit Zmieniono();
        }
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int n = m_projekt.Liczba();
        if (n == 0)
            return;
        // Both keys wrap round: with 5 positions, Page Down from 5 gives 1, and Page Up from 1
        // gives 5. With nothing chosen (k is 0), Page Down gives 1 and Page Up gives the last.
        const int nowa = e->key() == Qt::Key_PageDown ? (k % n) + 1 : (k <= 1 ? n : k - 1);
        m_projekt.Wybierz(nowa);
        update();
        emit Wybrano(nowa);
        return;
    }
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // Arrows do nothing while no position is chosen.
    if (!k)
        return;
    const QRect przed = Ramka(k);
    if (m_projekt.Przesun(k, dx, dy)) {
        odswiezObszar(przed, k);
        emit Zmieniono();
    }
}

void TPodgladStolu::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    // Repaints so the dashed focus frame appears or goes.
    update();
}

void TPodgladStolu::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    update();
}

// ---------------------------------------------------------------- the dialog

TFProjektant::TFProjektant(QWidget *rodzic) : QDialog(rodzic)
{
    ZbudujOkno();
}

void TFProjektant::ZbudujOkno()
{
    setWindowTitle(QStringLiteral("Projekt rozkładu"));
    auto *glowny = new QHBoxLayout(this);

    // Left: name, description, the table and what is wrong with it.
    auto *lewa = new QGridLayout;
    auto *etNazwa = new QLabel(QStringLiteral("&Nazwa:"), this);
    EditNazwa = new QLineEdit(this);
    // The field takes a little more than the limit allowed, so Sprawdz can show why the name is
    // too long before typing stops.
    EditNazwa->setMaxLength(MaksDlugoscNazwyRozkladu + 10); // a reason shows before the field stops taking more
    etNazwa->setBuddy(EditNazwa);
    LabelPowodNazwy = new QLabel(this);
    LabelPowodNazwy->setStyleSheet(QStringLiteral("color: #b00000;"));
    LabelPowodNazwy->setWordWrap(true);
    auto *etOpis = new QLabel(QStringLiteral("&Opis:"), this);
    MemoOpis = new QPlainTextEdit(this);
    MemoOpis->setTabChangesFocus(true);
    MemoOpis->setFixedHeight(64);
    MemoOpis->setAccessibleName(QStringLiteral("Opis"));
    etOpis->setBuddy(MemoOpis);
    auto *etStolik = new QLabel(QStringLiteral("S&tolik:"), this);
    Podglad = new TPodgladStolu(m_projekt, this);
    Podglad->setToolTip(OpisKlawiszy());
    etStolik->setBuddy(Podglad);
    LabelPowody = new QLabel(this);
    LabelPowody->setStyleSheet(QStringLiteral("color: #b00000;"));
    LabelPowody->setWordWrap(true);
    LabelPowody->setAccessibleName(QStringLiteral("Błędy rozkładu"));
    lewa->addWidget(etNazwa, 0, 0);
    lewa->addWidget(EditNazwa, 0, 1);
    lewa->addWidget(LabelPowodNazwy, 1, 1);
    lewa->addWidget(etOpis, 2, 0, Qt::AlignTop);
    lewa->addWidget(MemoOpis, 2, 1);
    lewa->addWidget(etStolik, 3, 0, Qt::AlignTop);
    lewa->addWidget(Podglad, 3, 1);
    lewa->addWidget(LabelPowody, 4, 1);
    lewa->setRowStretch(3, 1);
    // The left side gets five parts of the width for each two of the right side.
    glowny->addLayout(lewa, 5);

    // Right: the positions in order, the chosen one's heading, the commands.
    auto *prawa = new QVBoxLayout;
    auto *etLista = new QLabel(QStringLiteral("Po&zycje:"), this);
    ListaPozycji = new QListWidget(this);
    etLista->setBuddy(ListaPozycji);
    auto *etNaglowek = new QLabel(QStringLiteral("Nagłówe&k pozycji:"), this);
    EditNaglowek = new QLineEdit(this);
    etNaglowek->setBuddy(EditNaglowek);
    CheckSygnifikator = new QCheckBox(QStringLiteral("&Sygnifikator na pozycji 1"), this);
    BtnDodaj = new QPushButton(QStringLiteral("&Dodaj"), this);
    BtnUsun = new QPushButton(QStringLiteral("&Usuń"), this);
    BtnWGore = new QPushButton(QStringLiteral("W &górę"), this);
    BtnWDol = new QPushButton(QStringLiteral("&W dół"), this);
    BtnPoprzek = new QPushButton(QStringLiteral("W &poprzek"), this);
    BtnPoprzek->setCheckable(true);
    BtnPoprzek->setToolTip(QStringLiteral("Kładzie wybraną pozycję w poprzek i z powrotem (na stoliku: spacja)"));
    prawa->addWidget(etLista);
    prawa->addWidget(ListaPozycji, 1);
    prawa->addWidget(etNaglowek);
    prawa->addWidget(EditNaglowek);
    prawa->addWidget(CheckSygnifikator);
    auto *przyciski = new QGridLayout;
    przyciski->addWidget(BtnDodaj, 0, 0);
    przyciski->addWidget(BtnUsun, 0, 1);
    przyciski->addWidget(BtnWGore, 1, 0);
    przyciski->addWidget(BtnWDol, 1, 1);
    przyciski->addWidget(BtnPoprzek, 2, 0, 1, 2);
    prawa->addLayout(przyciski);
    prawa->addStretch();
    auto *dol = new QDialogButtonBox(this);
    BtnOK = dol->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnAnuluj = dol->addButton(QStringLiteral("&Anuluj"), QDialogButtonBox::RejectRole);
    BtnOK->setDefault(true);
    prawa->addWidget(dol);
    glowny->addLayout(prawa, 2);
    // Without autoDefault, Enter on a focused command still goes to OK and does not repeat the
    // command.
    for (QPushButton *b : {BtnDodaj, BtnUsun, BtnWGore, BtnWDol, BtnPoprzek})
        b->setAutoDefault(false);

    // Tab goes through the form as it reads.
    setTabOrder(EditNazwa, MemoOpis);
    setTabOrder(MemoOpis, Podglad);
    setTabOrder(Podglad, ListaPozycji);
    setTabOrder(ListaPozycji, EditNaglowek);
    setTabOrder(EditNaglowek, CheckSygnifikator);
    setTabOrder(CheckSygnifikator, BtnDodaj);
    setTabOrder(BtnDodaj, BtnUsun);
    setTabOrder(BtnUsun, BtnWGore);
    setTabOrder(BtnWGore, BtnWDol);
    setTabOrder(BtnWDol, BtnPoprzek);
    setTabOrder(BtnPoprzek, BtnOK);
    setTabOrder(BtnOK, BtnAnuluj);

    // textEdited fires only on the user's typing, so setText in Zacznij or Odswiez does not feed
    // back into the project.
    connect(EditNazwa, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_projekt.UstawNazwe(t);
        Odswiez();
    });
    // textChanged fires on setPlainText too, so the guard ignores the text Zacznij fills in.
    connect(MemoOpis, &QPlainTextEdit::textChanged, this, [this] {
        if (m_wypelnianie)
            return;
        m_projekt.UstawOpis(MemoOpis->toPlainText());
        Odswiez();
    });
    connect(EditNaglowek, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_projekt.UstawNaglowek(m_projekt.Wybrana(), t);
        Odswiez();
    });
    // toggled fires on setChecked as well, hence the same guard.
    connect(CheckSygnifikator, &QCheckBox::toggled, this, [this](bool tak) {
        if (m_wypelnianie)
            return;
        m_projekt.UstawSygnifikator(tak);
        Odswiez();
    });
    // OdswiezListe changes rows under the guard, and an emptied list reports row -1; neither case
    // is taken as a choice.
    connect(ListaPozycji, &QListWidget::currentRowChanged, this, [this](int wiersz) {
        if (!m_wypelnianie && wiersz >= 0)
            Wybierz(wiersz + 1);
    });
    connect(Podglad, &TPodgladStolu::Wybrano, this, &TFProjektant::Wybierz);
    connect(Podglad, &TPodgladStolu::Zmieniono, this, &TFProjektant::Odswiez);
    connect(BtnDodaj, &QPushButton::clicked, this, [this] {
        if (m_projekt.Dodaj())
            Przerysuj();
    });
    connect(BtnUsun, &QPushButton::clicked, this, [this] {
        if (m_projekt.Usun(m_projekt.Wybrana()))
            Przerysuj();
    });
    connect(BtnWGore, &QPushButton::clicked, this, [this] {
        if (m_projekt.WGore(m_projekt.Wybrana()))
            Przerysuj();
    });
    connect(BtnWDol, &QPushButton::clicked, this, [this] {
        if (m_projekt.WDol(m_projekt.Wybrana()))
            Przerysuj();
    });
    // A checkable button flips itself on a click; Przerysuj then sets it back to what the project
    // holds, even when Obroc changed nothing.
    connect(BtnPoprzek, &QPushButton::clicked, this, [this] {
        m_projekt.Obroc(m_projekt.Wybrana());
        Przerysuj();
    });
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        // Enter in a field presses OK even when it is disabled only through
        // its shortcut: check again.
        if (m_projekt.Sprawdz().kompletny)
            accept();
    });
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    RozmiarNaEkranie(this, QSize(920, 580));
}

void TFProjektant::Zacznij(const DefinicjaRozkladu &d, const QStringList &zajete)
{
    // The fields are filled under the guard so their signals do not write back into the new
    // project; Przerysuj then fills the list, reasons and table from it.
    m_projekt = ProjektRozkladu(d, zajete);
    m_wypelnianie = true;
    EditNazwa->setText(d.Nazwa);
    MemoOpis->setPlainText(d.Opis);
    CheckSygnifikator->setChecked(d.Sygnifikator);
    m_wypelnianie = false;
    Przerysuj();
    EditNazwa->setFocus();
}

void TFProjektant::UstawTlo(const QImage &tlo)
{
    Podglad->UstawTlo(tlo);
}

void TFProjektant::Wybierz(int k)
{
    m_projekt.Wybierz(k);
    Odswiez();
    Podglad->update();
}

// For changes that add, remove, reorder or turn frames, the whole table is repainted, not just one
// area.
void TFProjektant::Przerysuj()
{
    Odswiez();
    Podglad->update();
}

void TFProjektant::OdswiezListe()
{
    m_wypelnianie = true;
    const int n = m_projekt.Liczba();
    // Rows are reused and only the count is adjusted; a row's text is set only when it differs.
    while (ListaPozycji->count() > n)
        delete ListaPozycji->takeItem(ListaPozycji->count() - 1);
    while (ListaPozycji->count() < n)
        ListaPozycji->addItem(QString());
    for (int k = 1; k <= n; ++k) {
        QListWidgetItem *w = ListaPozycji->item(k - 1);
        const QString tekst = m_projekt.WierszListy(k);
        if (w->text() != tekst)
            w->setText(tekst);
        // A screen reader reads the whole of it: number, heading, place, across.
        w->setData(Qt::AccessibleTextRole, m_projekt.OpisDostepny(k));
    }
    // With nothing chosen (Wybrana 0) this is row -1, which clears the list's selection.
    ListaPozycji->setCurrentRow(m_projekt.Wybrana() - 1);
    m_wypelnianie = false;
}

void TFProjektant::Odswiez()
{
    // One check drives the name reason, the list of faults, the red frames and whether OK can be
    // pressed.
    const StanProjektu s = m_projekt.Sprawdz();
    LabelPowodNazwy->setText(s.powodNazwy);
    LabelPowodNazwy->setVisible(!s.powodNazwy.isEmpty());
    EditNazwa->setAccessibleDescription(s.powodNazwy);
    LabelPowody->setText(s.powody.join(QLatin1Char('\n')));
    Podglad->UstawCzerwone(s.czerwone);
    BtnOK->setEnabled(s.kompletny);

    OdswiezListe();
    const int k = m_projekt.Wybrana();
    const bool jest = k >= 1;
    m_wypelnianie = true;
    // Position 1 as significator has the fixed title, no heading of its own.
    const bool sygnifikator = k == 1 && m_projekt.Definicja().Sygnifikator;
    const QString naglowek = jest ? m_projekt.Pozycja(k).Naglowek : QString();
    if (EditNaglowek->text() != naglowek)
        EditNaglowek->setText(naglowek);
    EditNaglowek->setEnabled(jest && !sygnifikator);
    BtnPoprzek->setChecked(jest && m_projekt.Pozycja(k).WPoprzek);
    m_wypelnianie = false;
    BtnUsun->setEnabled(jest);
    // Up needs a position above the chosen one and Down one below it; Add stops at
    // MaksPozycjiRozkladu.
    BtnWGore->setEnabled(k > 1);
    BtnWDol->setEnabled(jest && k < m_projekt.Liczba());
    BtnPoprzek->setEnabled(jest);
    BtnDodaj->setEnabled(m_projekt.Liczba() < MaksPozycjiRozkladu);

    // The picture speaks for the chosen position: a screen reader announces
    // the name of the focused control again when it changes, and the keys
    // are in its description.
    const QString nazwa =
        QStringLiteral("Stolik: %1").arg(jest ? m_projekt.OpisDostepny(k) : QStringLiteral("brak pozycji"));
    // The event goes out only when the name really changed, so a screen reader does not repeat an
    // unchanged announcement.
    if (Podglad->accessibleName() != nazwa) {
        Podglad->setAccessibleName(nazwa);
        QAccessibleEvent zdarzenie(Podglad, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&zdarzenie);
    }
}
