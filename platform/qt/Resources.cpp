/*
 * Looks up dialogs, icons and strings by id in the one table that AfxSetResourceTable registers. A
 * lookup is a linear scan, so the first entry with the id wins, and with no table set it fails
 * with null or FALSE. Icons are built on first request and then kept by AfxLoadIcon, which owns
 * them, so callers must not delete the handles.
 */
#include "platform/Resources.h"

#include "platform/qt/PictureImpl.h"
#include "platform/qt/QtConvert.h"

#include <map>
#include <memory>

namespace {

const RESOURCETABLE* g_pResources = nullptr;

} // namespace

void AfxSetResourceTable(const RESOURCETABLE* table)
{
    // Only the pointer is kept, so the table must outlive its use here.
    g_pResources = table;
}

const DLGTEMPLATE* AfxFindDialogTemplate(int id)
{
    for (int k = 0; g_pResources != nullptr && k < g_pResources->dialogCount; ++k)
        if (g_pResources->dialogs[k].id == id)
            return &g_pResources->dialogs[k];
    return nullptr;
}

HICON AfxLoadIcon(int id)
{
    static std::map<int, std::unique_ptr<HICON__>> loaded;
    if (const auto found = loaded.find(id); found != loaded.end())
        return found->second.get();
    for (int k = 0; g_pResources != nullptr && k < g_pResources->iconCount; ++k) {
        const ICONRESOURCE& resource = g_pResources->icons[k];
        if (resource.id != id)
            continue;
        auto icon = std::make_unique<HICON__>();
        const QImage large(resource.large);
        icon->images.append(large);
        // Large first, then small, the order AfxSaveIconPng relies on.
        icon->images.append(resource.small ? QImage(resource.small) : large.scaled(16, 16));
        return (loaded[id] = std::move(icon)).get();
    }
    return nullptr;
}

BOOL AfxLoadString(UINT id, std::string& text)
{
    // Cleared first, so an unknown id leaves no old text behind.
    text.clear();
    for (int k = 0; g_pResources != nullptr && k < g_pResources->stringCount; ++k) {
        if (g_pResources->strings[k].id == id) {
            text = g_pResources->strings[k].text;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL AfxSaveIconPng(int id, int size, const char* path)
{
    HICON icon = AfxLoadIcon(id);
    if (icon == nullptr)
        return FALSE;
    for (const QImage& image : icon->images) { // largest first
        // Only whole multiples keep the pixels even: for 48, a 32-pixel image is passed over
        // (remainder 16) and a 16-pixel one is enlarged three times.
        if (image.width() > 0 && size % image.width() == 0)
            return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(FromUtf8(path), "PNG");
    }
    return FALSE;
}

QIcon ToQIcon(std::initializer_list<HICON> icons)
{
    QIcon result;
    for (HICON icon : icons)
        if (icon != nullptr)
            for (const QImage& image : icon->images)
                result.addPixmap(QPixmap::fromImage(image));
    return result;
}
