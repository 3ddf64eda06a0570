// The decoders of the triplets, by the file that holds them.
#pragma once

#include "core/context.hpp"

namespace kelvoran::triplets {

// A decoder appends to ctx.list_line, which the walk then prints. `t` runs from the triplet's
// length byte to the end of the list, so a triplet shorter than its layout reads on into the next.
using Decoder = void(Context& ctx, Bytes t);

// Thrown to give up the rest of a list; the walk reports it.
struct TripletFailure {};

inline Count triplet_column(const Context& ctx) {
    return indent(ctx) + 5;
}

// names.cpp
Decoder coded_character_set, font_coded_character_set, fully_qualified_name, attribute_value;
void take_code_page(Context& ctx, Bytes t);

// classification.cpp
Decoder object_classification, interchange_set, object_type, descriptor_position;

// resources.cpp
Decoder extended_local_id, resource_local_id, resource_section, character_rotation,
    segment_positioning, direct_byte_offset, substitution, media_eject, overlay_condition,
    resource_usage;

// fonts.cpp
Decoder text_orientation, font_class, font_descriptor, encoding_scheme, horizontal_scale,
    base_font_character_set, font_resolution;

// object_area.cpp
Decoder mapping_option, object_area_units, object_area_size, area_definition, color_specification,
    included_object;

// indexing.cpp
Decoder medium_map_page, object_byte_extent, object_field_offset, object_field_extent,
    object_offset, object_count, attribute_qualifier, page_position, parameter_value;

// origin.cpp
Decoder date_and_time, resource_management, object_origin, comment, universal_date;

// presentation.cpp
Decoder space_mixing, mixing_rules, color_fidelity, bar_code_fidelity, font_fidelity,
    presentation_control, bar_code_symbol;

// medium.cpp
Decoder medium_orientation, imm_insertion, finishing_operation;

}  // namespace kelvoran::triplets
