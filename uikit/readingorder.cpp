#include "uikit/readingorder.h"

#include <QWidget>

#include <algorithm>
#include <vector>

namespace uikit {

namespace {

struct Placed {
    QWidget* widget;
    QRect place; // in root coordinates
};

bool takesTabFocus(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// A control inside another focusable control (a list's viewport, a combo box's parts)
// belongs to that control's own keyboard handling.
bool insideAnotherControl(const QWidget* widget, const QWidget* root)
{
    for (const QWidget* up = widget->parentWidget(); up && up != root; up = up->parentWidget()) {
        if (up->focusPolicy() & Qt::TabFocus)
            return true;
    }
    return false;
}

} // namespace

void setReadingTabOrder(QWidget* root)
{
    std::vector<Placed> controls;
    const auto children = root->findChildren<QWidget*>();
    for (QWidget* widget : children) {
        if (widget->isWindow() || widget->window() != root->window() || !takesTabFocus(widget)
            || insideAnotherControl(widget, root))
            continue;
        controls.push_back({widget, QRect(widget->mapTo(root, QPoint(0, 0)), widget->size())});
    }
    std::stable_sort(controls.begin(), controls.end(), [](const Placed& a, const Placed& b) {
        return a.place.top() != b.place.top() ? a.place.top() < b.place.top() : a.place.left() < b.place.left();
    });

    // Rows: a control whose top lies above the middle of the row's first control joins it.
    std::vector<Placed> ordered;
    ordered.reserve(controls.size());
    for (size_t start = 0; start < controls.size();) {
        const int rowMiddle = controls[start].place.center().y();
        size_t end = start + 1;
        while (end < controls.size() && controls[end].place.top() <= rowMiddle)
            ++end;
        std::vector<Placed> row(controls.begin() + static_cast<std::ptrdiff_t>(start),
                                controls.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(row.begin(), row.end(),
                         [](const Placed& a, const Placed& b) { return a.place.left() < b.place.left(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
        start = end;
    }
    for (size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i - 1].widget, ordered[i].widget);
}

} // namespace uikit
