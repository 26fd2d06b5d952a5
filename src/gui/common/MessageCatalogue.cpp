/*
 * Holds the program's fixed messages as labels of a window and builds the longer texts that name a
 * program, file or profile. The window registers itself in a file-wide pointer when it is made.
 * Misc() hands out that window, or makes one when there is none, and ShowMessage takes its text
 * from there.
 */
#include "gui/common/MessageCatalogue.h"

#include "core/profiles/DOSProgram.h"

#include <QDir>
#include <QLabel>

namespace {

struct TCatalogueEntry {
    const char* name;
    const char* caption;
};

// Expanded from the same list as TMsg, so a message's enum value is its index here and in
// m_labels.
constexpr TCatalogueEntry kCatalogue[] = {
#define VORTAN_CATALOGUE_ENTRY(name, caption) {#name, caption},
    VORTAN_CATALOGUE(VORTAN_CATALOGUE_ENTRY)
#undef VORTAN_CATALOGUE_ENTRY
};

TMisc* theCatalogue = nullptr;

} // namespace

TMisc::TMisc(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Misc"));
    setWindowTitle(QStringLiteral("Misc"));
    int top = 8;
    for (const TCatalogueEntry& entry : kCatalogue) {
        auto* label = new QLabel(QString::fromUtf8(entry.caption), this);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->move(8, top);
        label->adjustSize();
        top += label->height() + 4;
        m_labels.append(label);
    }
    theCatalogue = this; // the newest catalogue is the one in use
}

TMisc::~TMisc() {
    // Deleting an older catalogue leaves a newer one in use.
    if (theCatalogue == this)
        theCatalogue = nullptr;
}

QString TMisc::Text(TMsg message) const { return m_labels.at(static_cast<int>(message))->text(); }

QString TMisc::LabelName(TMsg message) { return QString::fromLatin1(kCatalogue[static_cast<int>(message)].name); }

int TMisc::LabelCount() { return static_cast<int>(std::size(kCatalogue)); }

TMisc& Misc() {
    if (!theCatalogue)
        new TMisc(); // registers itself; lives as long as the program
    return *theCatalogue;
}

QMessageBox::StandardButton ShowMessage(TMsgKind kind, TMsg message, QMessageBox::StandardButtons buttons) {
    return ShowText(kind, Misc().Text(message), buttons);
}

QString NoMountText(const QString& program) {
    // A DOS path gets the text that names its drive; other programs get the general one below.
    if (const std::optional<TDOSProgram> dos = DOSProgramOf(program))
        return QStringLiteral("No mount gives drive %1:, which \"%2\" is on, so DOS cannot start it.")
            .arg(dos->Drive)
            .arg(program);
    return QStringLiteral("No mount of the profile holds \"%1\", so DOS cannot start it.").arg(program);
}

QString OutsideStoreText(const QStringList& profiles) {
    return QStringLiteral("These profiles keep their files outside your library; Vortan leaves them as they are:\n") +
           profiles.join(QLatin1Char('\n'));
}

QString LeftOutLinesText(const QString& source, const QStringList& lines) {
    // Both texts go in with one call, which leaves percent signs inside them alone.
    return QStringLiteral("Vortan leaves out these lines of \"%1\": they would reach this computer beyond the "
                          "game's drives.\n%2")
        .arg(QDir::toNativeSeparators(source), lines.join(QLatin1Char('\n')));
}

QString UnreachableProgramText(const QString& program, const QString& part) {
    return QStringLiteral("DOS cannot reach \"%1\": the name \"%2\" on its way holds characters DOS cannot spell. "
                          "Rename it, or mount a folder below it.")
        .arg(program, part);
}
