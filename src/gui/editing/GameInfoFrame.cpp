/*
 * Builds the game information fields as option controls and fills their lists from the store's
 * category files. The constructor makes the controls and then puts them in the form;
 * LoadCategoryValues needs them made, as it looks up each category's box among them.
 */
#include "gui/editing/GameInfoFrame.h"

#include "core/library/Categories.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrameGameInfo::TFrameGameInfo(QWidget* parent) : TOptionFrame(TRowGroup::GameInfo, parent) {
    setObjectName(QStringLiteral("FrameGameInfo"));
    auto* group = new QGroupBox(QStringLiteral("Game information"), this);
    group->setObjectName(QStringLiteral("gbGameInfo"));
    cbGenre = m_options.Combo(TOptionId::cbGenre, group);
    cbDev = m_options.Combo(TOptionId::cbDev, group);
    cbPub = m_options.Combo(TOptionId::cbPub, group);
    cbYear = m_options.Combo(TOptionId::cbYear, group);
    mNotes = m_options.Memo(TOptionId::mNotes, group);
    auto* form = new QFormLayout(group);
    for (TOptionId control :
         {TOptionId::cbGenre, TOptionId::cbDev, TOptionId::cbPub, TOptionId::cbYear, TOptionId::mNotes})
        m_options.AddRow(form, control);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
}

void TFrameGameInfo::LoadCategoryValues(const TStore& store) {
    for (const TCategory& category : Categories()) {
        const QString file = CategoryFile(store, category);
        // A category without a file leaves its box as it is.
        if (!QFile::exists(file))
            continue;
        QStringList values = ReadCategoryValues(file);
        SortCategoryValues(values);
        // The category's box has to be a combo box, or the cast gives null. addItems appends, so a
        // second call would list the values twice.
        qobject_cast<QComboBox*>(m_options.Control(category.box))->addItems(values);
    }
}
