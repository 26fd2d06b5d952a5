#include "core/library/Categories.h"

#include "core/settings/FileTools.h"
#include "core/settings/Store.h"

#include <algorithm>

const std::vector<TCategory>& Categories() {
    static const std::vector<TCategory> categories = {
        {fkGenre, QStringLiteral("Genre"), QStringLiteral("Genres.dat"), QStringLiteral("NodeGenre")},
        {fkDeveloper, QStringLiteral("Developer"), QStringLiteral("Developers.dat"), QStringLiteral("NodeDeveloper")},
        {fkPublisher, QStringLiteral("Publisher"), QStringLiteral("Publisher.dat"), QStringLiteral("NodePublisher")},
        {fkYear, QStringLiteral("Year"), QStringLiteral("Years.dat"), QStringLiteral("NodeYear")},
    };
    return categories;
}

const TCategory* CategoryNamed(const QString& name) {
    for (const TCategory& category : Categories())
        if (category.name == name)
            return &category;
    return nullptr;
}

QString CategoryFile(const TStore& store, const TCategory& category) { return store.ProgramDir + category.fileName; }

QStringList ReadCategoryValues(const QString& file) {
    QStringList values;
    ReadTextLines(file, values);
    return values;
}

void SortCategoryValues(QStringList& values) {
    std::stable_sort(values.begin(), values.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

void WriteCategoryValues(const QString& file, QStringList values) {
    SortCategoryValues(values);
    WriteTextLines(file, values);
}
