#include "gui/editing/GameInfoFrame.h"

#include "core/library/Categories.h"
#include "gui/common/FormBuilder.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace FormBuilder;

TFrameGameInfo::TFrameGameInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameGameInfo"));
    auto* group = new QGroupBox(QStringLiteral("Game information"), this);
    group->setObjectName(QStringLiteral("gbGameInfo"));
    cbGenre = Combo(group, "cbGenre", TComboKind::Editable, "Select or type a genre");
    cbDev = Combo(group, "cbDev", TComboKind::Editable, "Select or type a developer");
    cbPub = Combo(group, "cbPub", TComboKind::Editable, "Select or type a publisher");
    cbYear = Combo(group, "cbYear", TComboKind::Editable, "Select or type a year of publication ");
    mNotes = new QPlainTextEdit(group);
    mNotes->setObjectName(QStringLiteral("mNotes"));
    auto* form = new QFormLayout(group);
    Row(form, "Genre:", cbGenre);
    Row(form, "Developer:", cbDev);
    Row(form, "Publisher", cbPub);
    Row(form, "Year:", cbYear);
    Row(form, "Notes", mNotes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
}

void TFrameGameInfo::LoadCategoryValues(const TStore& store) {
    QComboBox* boxes[] = {cbGenre, cbDev, cbPub, cbYear};
    for (size_t i = 0; i < Categories().size(); ++i) {
        const QString file = CategoryFile(store, Categories()[i]);
        if (!QFile::exists(file))
            continue;
        QStringList values = ReadCategoryValues(file);
        SortCategoryValues(values);
        boxes[i]->addItems(values);
    }
}
