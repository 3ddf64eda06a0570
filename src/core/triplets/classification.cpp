// Triplets that say what an object is, and what a document conforms to.
#include "core/nesting.hpp"
#include "core/text/numbers.hpp"
#include "core/text/tables.hpp"
#include "core/triplets/decoders.hpp"

namespace kelvoran::triplets {
namespace {

constexpr Name object_classes[] = {
    {0x01, " Time Invariant"},
    {0x10, " Time Variant"},
    {0x20, " Program"},
    {0x30, " Document-level Set-up File"},
    {0x31, " Page-level Set-up File"},
    {0x40, " Data Object Resource"},
};

// Two bits each, of the structure flags.
constexpr Name containers[] = {
    {0x40, " Not MO:DCA Container"}, {0x80, " Unknown"}, {0xC0, " MO:DCA Container"}};
constexpr Name environment_groups[] = {{0x10, " No OEG"}, {0x20, " Unknown"}, {0x30, " OEG"}};
constexpr Name container_data[] = {{0x04, " No OCD"}, {0x08, " Unknown"}, {0x0C, " OCD"}};

constexpr std::uint8_t object_identifier_tag = 0x06;

// A registered type's identifier is these bytes and its number.
constexpr std::string_view registry_prefix("\x2B\x12\x00\x04\x01\x01", 6);
constexpr Name registered_types[] = {
    {1, "MO:DCA-P IS/1"},
    {2, "PTOCA PT1"},
    {3, "GOCA DR/2V0"},
    {4, "GOCA DR/3V1"},
    {5, "IOCA FS10"},
    {6, "IOCA FS20"},
    {7, "BCOCA BCD1"},
    {8, "IM Image"},
    {9, "MO:DCA-P IS/2"},
    {10, "PTOCA PT2"},
    {11, "IOCA FS11"},
    {13, "EPS"},
    {14, "TIFF"},
    {15, "COM Set-up"},
    {16, "Tape Label Set-up"},
    {17, "DIB, Windows Version"},
    {18, "DIB, OS/2 PM Version"},
    {19, "PCX"},
    {20, "Color Mapping Table"},
    {21, "QUBRE Test Set-up"},
    {22, "GIF"},
    {23, "JFIF"},
    {24, "AnaStak Control Record"},
    {28, "PTOCA PT3"},
    {29, "Job Tracking File"},
    {30, "PCL File"},
    {31, "Postscript File"},
    {34, "PCL Page Object"},
    {35, "FlashPix"},
    {36, "Fax Set-up File"},
    {37, "E-mail Set-up File"},
};

constexpr Name document_types[] = {{0x01, "Presentation Document "}, {0x03, "Resource Document "}};
constexpr Name interchange_sets[] = {{0x0900, "MO:DCA-P IS/1"},
                                     {0x0C00, "MO:DCA-P IS/2 or MO:DCA-L"}};

constexpr Name resource_types[] = {
    {0x03, " GOCA Object"},     {0x05, " BCOCA Object"},     {0x06, " IOCA Object"},
    {0x0A, " Resource Object"}, {0x40, " Character Set"},    {0x41, " Code Page"},
    {0x42, " Coded Font"},      {0x92, " Object Container"}, {0xA8, " Document Object"},
    {0xFB, " Page Segment"},    {0xFC, " Overlay"},          {0xFD, " PAGEDEF"},
    {0xFE, " FORMDEF"},
};

constexpr Name object_types[] = {
    {0x02, " Presentation Text"},
    {0x03, " Graphic Function Set"},
    {0x05, " Bar Code"},
    {0x06, " IO Image"},
};
constexpr Name function_sets[] = {
    {0x0000, " PTOCA PT1"}, {0x4000, " GOCA DR/2V0"}, {0x8000, " IOCA FS10"}};

// Blanks after the number do not count.
std::string_view registered_type(Bytes identifier) {
    const bool registered = identifier.first(6) == registry_prefix && is_blank(identifier.from(8));
    return name_of(registered ? identifier[7] : 0, registered_types, "Unknown Object Type");
}

}  // namespace

// Class (4), structure flags (7), encoded identifier (9-24: tag, length, content), and optionally
// type name (25-56), level (57-64) and company (65-96).
void object_classification(Context& ctx, Bytes t) {
    ListLine& line = ctx.list_line;
    line.append(name_of(t[4], object_classes, " Unknown Class"), ",",
                name_of(t[7] & 0xC0, containers, " Reserved"), ",",
                name_of(t[7] & 0x30, environment_groups, " Reserved"), ",",
                name_of(t[7] & 0x0C, container_data, " Reserved"));
    if (t[9] == object_identifier_tag) {
        line.append(", ", registered_type(t.slice(11, t[10])));
    } else {
        line.append("Object Type OID: ", hex_text(t.slice(9, 16)));
    }

    const Count length = t[1];
    if (length < 24) {
        line.append(" Invalid triplet length");
    }
    if (length > 24) {
        line.append(" Type: ", t.slice(25, 32));
    }
    if (length > 56) {
        line.append(" Level: ", t.slice(57, 8));
    }
    if (length > 64) {
        line.append(" Owner: ", t.slice(65, 32));
    }
}

// Document type (3), set (4-5).
void interchange_set(Context& ctx, Bytes t) {
    ctx.list_line.append("     MO:DCA Interchange Set: ", name_of(t[3], document_types, "Unknown "),
                         name_of(t.stdez(4, 2), interchange_sets, "Unknown "));
    if (ctx.options.opt_nonvalid && !set_modca(ctx.nesting, t.stdez(3, 3))) {
        throw TripletFailure();
    }
}

// One id, two triplets: the type (3) of a resource, or elsewhere an object's type (3) and
// function set (7-8).
void object_type(Context& ctx, Bytes t) {
    if (ctx.field.sf_row->abbreviation == "BR.") {
        ctx.list_line.append(name_of(t[3], resource_types, " Unknown Resource Type "));
    } else {
        ctx.list_line.append(" Object Function Set Specification: ",
                             name_of(t[3], object_types, " Unknown Object Type"),
                             name_of(t.stdez(7, 2), function_sets, " Unknown OCA Function Set"));
    }
}

// Id of the object area position (3).
void descriptor_position(Context& ctx, Bytes t) {
    ctx.list_line.append("     Descriptor Position: ", hex_text(t.slice(3, 1)));
}

}  // namespace kelvoran::triplets
