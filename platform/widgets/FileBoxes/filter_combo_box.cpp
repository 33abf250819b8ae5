/*
 * Turns a filter of description|mask pairs into combo entries, showing each description converted
 * from code-page text and keeping its mask in the item data. The chosen mask is pushed to a linked
 * file list. SetFilter, SetFileList and a user's choice each apply the current mask; a user's
 * choice also calls OnChange.
 */
#include "platform/widgets/FilterComboBox.h"

#include "platform/core/QtCodePage.h"
#include "platform/widgets/FileListBox.h"

#include <string_view>
#include <vector>

namespace {

constexpr int PatternRole = Qt::UserRole;

std::vector<std::string> SplitBars(std::string_view filter)
{
    std::vector<std::string> parts;
    while (!filter.empty()) {
        // "Text|*.txt|All" splits into "Text", "*.txt" and "All". The unpaired last part is
        // dropped below. A trailing '|' adds no empty part.
        const std::size_t bar = filter.find('|');
        parts.emplace_back(filter.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        filter.remove_prefix(bar + 1);
    }
    return parts;
}

}  // namespace

TFilterComboBox::TFilterComboBox(QWidget* parent) : QComboBox(parent)
{
    // A long entry must not widen the panel that holds the box.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    connect(this, &QComboBox::activated, this, [this](int) {
        ApplyMask();
        if (OnChange)
            OnChange();
    });
}

void TFilterComboBox::SetFilter(const std::string& filter)
{
    m_filter = filter;
    const std::vector<std::string> parts = SplitBars(filter);
    clear();
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        addItem(CodePage::ToUnicode(parts[i]), QByteArray::fromStdString(parts[i + 1]));
    // With at least one pair, the first pair is chosen.
    setCurrentIndex(count() > 0 ? 0 : -1);
    ApplyMask();
}

std::string TFilterComboBox::Mask() const
{
    // With nothing chosen, "*.*" is used, which the file list treats as every file.
    if (currentIndex() < 0)
        return "*.*";
    return currentData(PatternRole).toByteArray().toStdString();
}

void TFilterComboBox::SetFileList(TFileListBox* fileList)
{
    m_fileList = fileList;
    ApplyMask();
}

void TFilterComboBox::ApplyMask()
{
    if (m_fileList)
        m_fileList->SetMask(Mask());
}
