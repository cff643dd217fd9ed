/*
 * Assigns the Default sorting layer and i_sort_order to m_render once, in Init; a null pointer or
 * a renderer of another type fails both casts and changes nothing.
 */
#include "effects/scr_mesh_render_sort_layer.h"

#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

void scr_MeshRender_SortLayer::Init() {
    const int layer = engine::SortingLayer::FromName("Default");
    if (auto* t = dynamic_cast<engine::TextLabel*>(m_render)) {
        t->sortingLayer = layer;
        t->sortingOrder = i_sort_order;
    } else if (auto* s = dynamic_cast<engine::SpriteRenderer*>(m_render)) {
        s->sortingLayer = layer;
        s->sortingOrder = i_sort_order;
    }
}
