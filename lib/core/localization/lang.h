/*
 * Turns message keys into texts for one process-wide language. A load() picks a catalogue, records
 * the locale name, sets the default QLocale, swaps the translators installed in the application,
 * retranslates the registered QML engines and then emits languageChanged; the order matters
 * because later steps read what earlier ones stored. A lookup runs the other way, from the
 * recorded name to a registered catalogue and, when that gives nothing, to the built-in English
 * text. One map owns the catalogues, while the registry, the last-lookup cache and the installed
 * list share them as plain pointers, so a catalogue must stay in the map for as long as the
 * instance lives.
 */
#pragma once

#include "app_export.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

// Needed for the signature that QML expects of a singleton's create(); the implementation leaves
// that second argument unused and registers only the QQmlEngine.
class QJSEngine;
// Held through QPointer and never owned. Code that calls setEngine() with its own engine object
// has to include the full QQmlEngine header, because this declaration alone does not let it
// convert a derived pointer.
class QQmlEngine;
// The type stays incomplete here although m_catalogues holds unique_ptrs to it. Deleting through a
// unique_ptr needs the complete type, so the constructor and destructor of Lang have to be defined
// in lang.cpp, which includes QTranslator. Writing either of them inline or defaulting it in this
// header would stop code that includes only this header from compiling.
class QTranslator;

// The texts of every screen, read by message key in the current language.
//
// The language is one process-wide setting that load() switches; every accessor reads it when it is called, so
// no screen or store holds a language of its own. QML sees the one instance as the singleton `Lang`: bindings to
// its properties re-evaluate on languageChanged, and qsTrId bindings through QQmlEngine::retranslate().
// A key that the current catalogue lacks, and every key under a language without a catalogue, gives the English
// text that its accessor carries.
// A QML binding re-reads a plural method (or a C++ function that reads Lang) only when one of its properties
// changes, so let it use localeName: `text: Lang.localeName && Lang.results_text(count)` (localeName is never
// empty). A bare `Lang.localeName;` statement is not enough: the QML compiler drops a read whose value is unused.
class APP_EXPORT Lang : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The current locale name ("el", "en_US", "fr"): the name load() was given, in canonical form.
    Q_PROPERTY(QString localeName READ localeName NOTIFY languageChanged)

    // BEGIN GENERATED PROPERTIES (generate_catalogues.py)
    Q_PROPERTY(QString alert_unsent_cancel READ alert_unsent_cancel NOTIFY languageChanged)
    Q_PROPERTY(QString alert_unsent_continue READ alert_unsent_continue NOTIFY languageChanged)
    Q_PROPERTY(QString alert_unsent_text READ alert_unsent_text NOTIFY languageChanged)
    Q_PROPERTY(QString alert_unsent_title READ alert_unsent_title NOTIFY languageChanged)
    Q_PROPERTY(QString appTitle READ appTitle NOTIFY languageChanged)
    Q_PROPERTY(QString app_init READ app_init NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_auto_add READ app_settings_auto_add NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_auto_add_extras READ app_settings_auto_add_extras NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_auto_payment_back_to_categories READ app_settings_auto_payment_back_to_categories NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_auto_payment_redirect READ app_settings_auto_payment_redirect NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_auto_payment_stay_in_order READ app_settings_auto_payment_stay_in_order NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_disabled READ app_settings_disabled NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_enabled READ app_settings_enabled NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_inactive READ app_settings_inactive NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_invoice_printer READ app_settings_invoice_printer NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_partial_payment READ app_settings_partial_payment NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_place_order_back_to_categories READ app_settings_place_order_back_to_categories NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_place_order_redirect READ app_settings_place_order_redirect NOTIFY languageChanged)
    Q_PROPERTY(QString app_settings_place_order_stay READ app_settings_place_order_stay NOTIFY languageChanged)
    Q_PROPERTY(QString app_view_settings READ app_view_settings NOTIFY languageChanged)
    Q_PROPERTY(QString appbar_catalogue READ appbar_catalogue NOTIFY languageChanged)
    Q_PROPERTY(QString appbar_order READ appbar_order NOTIFY languageChanged)
    Q_PROPERTY(QString appbar_order_actions READ appbar_order_actions NOTIFY languageChanged)
    Q_PROPERTY(QString appbar_takeaway READ appbar_takeaway NOTIFY languageChanged)
    Q_PROPERTY(QString appbar_takeaway_catalogue READ appbar_takeaway_catalogue NOTIFY languageChanged)
    Q_PROPERTY(QString appbar_takeaway_onhold READ appbar_takeaway_onhold NOTIFY languageChanged)
    Q_PROPERTY(QString appbar_takeaway_order READ appbar_takeaway_order NOTIFY languageChanged)
    Q_PROPERTY(QString category_font_size READ category_font_size NOTIFY languageChanged)
    Q_PROPERTY(QString category_font_weight READ category_font_weight NOTIFY languageChanged)
    Q_PROPERTY(QString category_uppercase READ category_uppercase NOTIFY languageChanged)
    Q_PROPERTY(QString category_w READ category_w NOTIFY languageChanged)
    Q_PROPERTY(QString default_mode READ default_mode NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_api_url READ drawer_api_url NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_app_reset READ drawer_app_reset NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_app_settings READ drawer_app_settings NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_language READ drawer_language NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_languages READ drawer_languages NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_logout READ drawer_logout NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_menu_editor READ drawer_menu_editor NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_reset READ drawer_reset NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_reset_action READ drawer_reset_action NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_reset_text READ drawer_reset_text NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_settings READ drawer_settings NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_theme READ drawer_theme NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_theme_dark READ drawer_theme_dark NOTIFY languageChanged)
    Q_PROPERTY(QString drawer_theme_light READ drawer_theme_light NOTIFY languageChanged)
    Q_PROPERTY(QString error_action READ error_action NOTIFY languageChanged)
    Q_PROPERTY(QString extras_font_size READ extras_font_size NOTIFY languageChanged)
    Q_PROPERTY(QString fiscal_report READ fiscal_report NOTIFY languageChanged)
    Q_PROPERTY(QString init_api_not_valid READ init_api_not_valid NOTIFY languageChanged)
    Q_PROPERTY(QString init_new_api READ init_new_api NOTIFY languageChanged)
    Q_PROPERTY(QString init_select_address READ init_select_address NOTIFY languageChanged)
    Q_PROPERTY(QString init_select_api_address READ init_select_api_address NOTIFY languageChanged)
    Q_PROPERTY(QString init_url_validation READ init_url_validation NOTIFY languageChanged)
    Q_PROPERTY(QString item_font_size READ item_font_size NOTIFY languageChanged)
    Q_PROPERTY(QString item_font_weight READ item_font_weight NOTIFY languageChanged)
    Q_PROPERTY(QString item_icon_size READ item_icon_size NOTIFY languageChanged)
    Q_PROPERTY(QString item_uppercase READ item_uppercase NOTIFY languageChanged)
    Q_PROPERTY(QString item_w READ item_w NOTIFY languageChanged)
    Q_PROPERTY(QString left_col_w READ left_col_w NOTIFY languageChanged)
    Q_PROPERTY(QString nav_font_size READ nav_font_size NOTIFY languageChanged)
    Q_PROPERTY(QString navbar_catalogue READ navbar_catalogue NOTIFY languageChanged)
    Q_PROPERTY(QString navbar_order READ navbar_order NOTIFY languageChanged)
    Q_PROPERTY(QString navbar_order_actions READ navbar_order_actions NOTIFY languageChanged)
    Q_PROPERTY(QString navbar_order_onhold READ navbar_order_onhold NOTIFY languageChanged)
    Q_PROPERTY(QString navbar_tables READ navbar_tables NOTIFY languageChanged)
    Q_PROPERTY(QString no_results READ no_results NOTIFY languageChanged)
    Q_PROPERTY(QString order_alter_receipt_confirm_message READ order_alter_receipt_confirm_message NOTIFY languageChanged)
    Q_PROPERTY(QString order_cancel_receipt_confirm_message READ order_cancel_receipt_confirm_message NOTIFY languageChanged)
    Q_PROPERTY(QString order_info READ order_info NOTIFY languageChanged)
    Q_PROPERTY(QString order_item_size READ order_item_size NOTIFY languageChanged)
    Q_PROPERTY(QString order_reprint_receipt_confirm_message READ order_reprint_receipt_confirm_message NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_aay READ receipt_type_aay NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_aep READ receipt_type_aep NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_alp READ receipt_type_alp NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_asa READ receipt_type_asa NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_ati READ receipt_type_ati NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_dap READ receipt_type_dap NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_dp READ receipt_type_dp NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_eas READ receipt_type_eas NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_pti READ receipt_type_pti NOTIFY languageChanged)
    Q_PROPERTY(QString receipt_type_tim READ receipt_type_tim NOTIFY languageChanged)
    Q_PROPERTY(QString receipts READ receipts NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_alter READ receipts_alter NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_date READ receipts_date NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_filters READ receipts_filters NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_invoice READ receipts_invoice NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_no_results READ receipts_no_results NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_receipt READ receipts_receipt NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_receipt_date READ receipts_receipt_date NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_receipt_net_price READ receipts_receipt_net_price NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_receipt_num READ receipts_receipt_num NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_receipt_order_type READ receipts_receipt_order_type NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_receipt_payment_type READ receipts_receipt_payment_type NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_receipt_total READ receipts_receipt_total NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_receipt_vat_price READ receipts_receipt_vat_price NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_reprint READ receipts_reprint NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_search READ receipts_search NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_select_date READ receipts_select_date NOTIFY languageChanged)
    Q_PROPERTY(QString receipts_type READ receipts_type NOTIFY languageChanged)
    Q_PROPERTY(QString reports READ reports NOTIFY languageChanged)
    Q_PROPERTY(QString revenue_by_user READ revenue_by_user NOTIFY languageChanged)
    Q_PROPERTY(QString right_col_w READ right_col_w NOTIFY languageChanged)
    Q_PROPERTY(QString search READ search NOTIFY languageChanged)
    Q_PROPERTY(QString select_date READ select_date NOTIFY languageChanged)
    Q_PROPERTY(QString selected_date READ selected_date NOTIFY languageChanged)
    Q_PROPERTY(QString tool_cashier_deposit_action READ tool_cashier_deposit_action NOTIFY languageChanged)
    Q_PROPERTY(QString tool_cashier_deposit_cancel READ tool_cashier_deposit_cancel NOTIFY languageChanged)
    Q_PROPERTY(QString tool_cashier_deposit_fail READ tool_cashier_deposit_fail NOTIFY languageChanged)
    Q_PROPERTY(QString tool_cashier_deposit_success READ tool_cashier_deposit_success NOTIFY languageChanged)
    Q_PROPERTY(QString tool_cashier_deposit_title READ tool_cashier_deposit_title NOTIFY languageChanged)
    Q_PROPERTY(QString tool_cashier_deposit_title_nav READ tool_cashier_deposit_title_nav NOTIFY languageChanged)
    Q_PROPERTY(QString tool_endofshift_body READ tool_endofshift_body NOTIFY languageChanged)
    Q_PROPERTY(QString tool_endofshift_no READ tool_endofshift_no NOTIFY languageChanged)
    Q_PROPERTY(QString tool_endofshift_title READ tool_endofshift_title NOTIFY languageChanged)
    Q_PROPERTY(QString tool_endofshift_yes READ tool_endofshift_yes NOTIFY languageChanged)
    Q_PROPERTY(QString tool_friscal_report_print READ tool_friscal_report_print NOTIFY languageChanged)
    Q_PROPERTY(QString tool_friscal_report_print_fail READ tool_friscal_report_print_fail NOTIFY languageChanged)
    Q_PROPERTY(QString tool_friscal_report_print_success READ tool_friscal_report_print_success NOTIFY languageChanged)
    Q_PROPERTY(QString tools READ tools NOTIFY languageChanged)
    Q_PROPERTY(QString warning_payment_amount READ warning_payment_amount NOTIFY languageChanged)
    Q_PROPERTY(QString warning_unsent READ warning_unsent NOTIFY languageChanged)
    Q_PROPERTY(QString wrong_pin READ wrong_pin NOTIFY languageChanged)
    Q_PROPERTY(QString dinein_actions READ dinein_actions NOTIFY languageChanged)
    Q_PROPERTY(QString dinein_catalogue READ dinein_catalogue NOTIFY languageChanged)
    Q_PROPERTY(QString dinein_order READ dinein_order NOTIFY languageChanged)
    Q_PROPERTY(QString dinein_tables READ dinein_tables NOTIFY languageChanged)
    Q_PROPERTY(QString message_order_saved READ message_order_saved NOTIFY languageChanged)
    Q_PROPERTY(QString message_product_added READ message_product_added NOTIFY languageChanged)
    Q_PROPERTY(QString message_product_updated READ message_product_updated NOTIFY languageChanged)
    Q_PROPERTY(QString no_products_added READ no_products_added NOTIFY languageChanged)
    Q_PROPERTY(QString onhold_pending READ onhold_pending NOTIFY languageChanged)
    Q_PROPERTY(QString onhold_takeaway_orders READ onhold_takeaway_orders NOTIFY languageChanged)
    Q_PROPERTY(QString order READ order NOTIFY languageChanged)
    Q_PROPERTY(QString order_balance READ order_balance NOTIFY languageChanged)
    Q_PROPERTY(QString order_before_discount READ order_before_discount NOTIFY languageChanged)
    Q_PROPERTY(QString order_cap READ order_cap NOTIFY languageChanged)
    Q_PROPERTY(QString order_comments READ order_comments NOTIFY languageChanged)
    Q_PROPERTY(QString order_comments_caps READ order_comments_caps NOTIFY languageChanged)
    Q_PROPERTY(QString order_customer READ order_customer NOTIFY languageChanged)
    Q_PROPERTY(QString order_delete_confirm_message READ order_delete_confirm_message NOTIFY languageChanged)
    Q_PROPERTY(QString order_destroy_confirm_message READ order_destroy_confirm_message NOTIFY languageChanged)
    Q_PROPERTY(QString order_dicsount READ order_dicsount NOTIFY languageChanged)
    Q_PROPERTY(QString order_name READ order_name NOTIFY languageChanged)
    Q_PROPERTY(QString order_no_info READ order_no_info NOTIFY languageChanged)
    Q_PROPERTY(QString order_no_products_added READ order_no_products_added NOTIFY languageChanged)
    Q_PROPERTY(QString order_number READ order_number NOTIFY languageChanged)
    Q_PROPERTY(QString order_number_daily READ order_number_daily NOTIFY languageChanged)
    Q_PROPERTY(QString order_number_of_persons READ order_number_of_persons NOTIFY languageChanged)
    Q_PROPERTY(QString order_number_of_products READ order_number_of_products NOTIFY languageChanged)
    Q_PROPERTY(QString order_place_items READ order_place_items NOTIFY languageChanged)
    Q_PROPERTY(QString order_table READ order_table NOTIFY languageChanged)
    Q_PROPERTY(QString order_total READ order_total NOTIFY languageChanged)
    Q_PROPERTY(QString order_total_title READ order_total_title NOTIFY languageChanged)
    Q_PROPERTY(QString order_type_update READ order_type_update NOTIFY languageChanged)
    Q_PROPERTY(QString orders READ orders NOTIFY languageChanged)
    Q_PROPERTY(QString paid_items READ paid_items NOTIFY languageChanged)
    Q_PROPERTY(QString plate_order_not_found READ plate_order_not_found NOTIFY languageChanged)
    Q_PROPERTY(QString product_allergens READ product_allergens NOTIFY languageChanged)
    Q_PROPERTY(QString product_categories READ product_categories NOTIFY languageChanged)
    Q_PROPERTY(QString product_comments READ product_comments NOTIFY languageChanged)
    Q_PROPERTY(QString product_extra READ product_extra NOTIFY languageChanged)
    Q_PROPERTY(QString product_may_contain READ product_may_contain NOTIFY languageChanged)
    Q_PROPERTY(QString product_options READ product_options NOTIFY languageChanged)
    Q_PROPERTY(QString product_order_type READ product_order_type NOTIFY languageChanged)
    Q_PROPERTY(QString product_plate_order READ product_plate_order NOTIFY languageChanged)
    Q_PROPERTY(QString product_pricelist READ product_pricelist NOTIFY languageChanged)
    Q_PROPERTY(QString product_sizes READ product_sizes NOTIFY languageChanged)
    Q_PROPERTY(QString product_tag READ product_tag NOTIFY languageChanged)
    Q_PROPERTY(QString products READ products NOTIFY languageChanged)
    Q_PROPERTY(QString request_deletion READ request_deletion NOTIFY languageChanged)
    Q_PROPERTY(QString request_order_type READ request_order_type NOTIFY languageChanged)
    Q_PROPERTY(QString request_plate_order READ request_plate_order NOTIFY languageChanged)
    Q_PROPERTY(QString request_update READ request_update NOTIFY languageChanged)
    Q_PROPERTY(QString select_plate_order READ select_plate_order NOTIFY languageChanged)
    Q_PROPERTY(QString select_product_category READ select_product_category NOTIFY languageChanged)
    Q_PROPERTY(QString select_products READ select_products NOTIFY languageChanged)
    Q_PROPERTY(QString select_table_category READ select_table_category NOTIFY languageChanged)
    Q_PROPERTY(QString selected_product READ selected_product NOTIFY languageChanged)
    Q_PROPERTY(QString selected_products READ selected_products NOTIFY languageChanged)
    Q_PROPERTY(QString sent_items READ sent_items NOTIFY languageChanged)
    Q_PROPERTY(QString sorting_order READ sorting_order NOTIFY languageChanged)
    Q_PROPERTY(QString sorting_plate READ sorting_plate NOTIFY languageChanged)
    Q_PROPERTY(QString sorting_status READ sorting_status NOTIFY languageChanged)
    Q_PROPERTY(QString sorting_tag READ sorting_tag NOTIFY languageChanged)
    Q_PROPERTY(QString sorting_time READ sorting_time NOTIFY languageChanged)
    Q_PROPERTY(QString table_available READ table_available NOTIFY languageChanged)
    Q_PROPERTY(QString table_categories READ table_categories NOTIFY languageChanged)
    Q_PROPERTY(QString tables READ tables NOTIFY languageChanged)
    Q_PROPERTY(QString tag_help_text READ tag_help_text NOTIFY languageChanged)
    Q_PROPERTY(QString tag_hint READ tag_hint NOTIFY languageChanged)
    Q_PROPERTY(QString tag_update READ tag_update NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_abandon READ takeaway_abandon NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_callname READ takeaway_callname NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_catalogue READ takeaway_catalogue NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_destroy READ takeaway_destroy NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_hold READ takeaway_hold NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_hold_list_title READ takeaway_hold_list_title NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_new READ takeaway_new NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_new_create READ takeaway_new_create NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_new_create_mobile READ takeaway_new_create_mobile NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_new_info READ takeaway_new_info NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_new_no READ takeaway_new_no NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_on_hold READ takeaway_on_hold NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_order READ takeaway_order NOTIFY languageChanged)
    Q_PROPERTY(QString takeaway_recall READ takeaway_recall NOTIFY languageChanged)
    Q_PROPERTY(QString to_be_sent READ to_be_sent NOTIFY languageChanged)
    Q_PROPERTY(QString action_add READ action_add NOTIFY languageChanged)
    Q_PROPERTY(QString action_back READ action_back NOTIFY languageChanged)
    Q_PROPERTY(QString action_cancel READ action_cancel NOTIFY languageChanged)
    Q_PROPERTY(QString action_cancel_order READ action_cancel_order NOTIFY languageChanged)
    Q_PROPERTY(QString action_cancel_receipt READ action_cancel_receipt NOTIFY languageChanged)
    Q_PROPERTY(QString action_change READ action_change NOTIFY languageChanged)
    Q_PROPERTY(QString action_checkout READ action_checkout NOTIFY languageChanged)
    Q_PROPERTY(QString action_close READ action_close NOTIFY languageChanged)
    Q_PROPERTY(QString action_company READ action_company NOTIFY languageChanged)
    Q_PROPERTY(QString action_customer_create READ action_customer_create NOTIFY languageChanged)
    Q_PROPERTY(QString action_customer_link READ action_customer_link NOTIFY languageChanged)
    Q_PROPERTY(QString action_delete READ action_delete NOTIFY languageChanged)
    Q_PROPERTY(QString action_delete_order READ action_delete_order NOTIFY languageChanged)
    Q_PROPERTY(QString action_hold READ action_hold NOTIFY languageChanged)
    Q_PROPERTY(QString action_individual READ action_individual NOTIFY languageChanged)
    Q_PROPERTY(QString action_merge_order READ action_merge_order NOTIFY languageChanged)
    Q_PROPERTY(QString action_num_of_persons READ action_num_of_persons NOTIFY languageChanged)
    Q_PROPERTY(QString action_order_analysis READ action_order_analysis NOTIFY languageChanged)
    Q_PROPERTY(QString action_order_analysis_fail READ action_order_analysis_fail NOTIFY languageChanged)
    Q_PROPERTY(QString action_order_analysis_success READ action_order_analysis_success NOTIFY languageChanged)
    Q_PROPERTY(QString action_order_discount READ action_order_discount NOTIFY languageChanged)
    Q_PROPERTY(QString action_order_type READ action_order_type NOTIFY languageChanged)
    Q_PROPERTY(QString action_partial_payment READ action_partial_payment NOTIFY languageChanged)
    Q_PROPERTY(QString action_paso READ action_paso NOTIFY languageChanged)
    Q_PROPERTY(QString action_plate_order READ action_plate_order NOTIFY languageChanged)
    Q_PROPERTY(QString action_product_discount READ action_product_discount NOTIFY languageChanged)
    Q_PROPERTY(QString action_receipt_lang READ action_receipt_lang NOTIFY languageChanged)
    Q_PROPERTY(QString action_save READ action_save NOTIFY languageChanged)
    Q_PROPERTY(QString action_split_order READ action_split_order NOTIFY languageChanged)
    Q_PROPERTY(QString action_table_name READ action_table_name NOTIFY languageChanged)
    Q_PROPERTY(QString action_tag READ action_tag NOTIFY languageChanged)
    Q_PROPERTY(QString action_transfer_order READ action_transfer_order NOTIFY languageChanged)
    Q_PROPERTY(QString action_update READ action_update NOTIFY languageChanged)
    Q_PROPERTY(QString alert_user_exists READ alert_user_exists NOTIFY languageChanged)
    Q_PROPERTY(QString alert_customer_saved_not_linked READ alert_customer_saved_not_linked NOTIFY languageChanged)
    Q_PROPERTY(QString company READ company NOTIFY languageChanged)
    Q_PROPERTY(QString copy_from_tax_office READ copy_from_tax_office NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address READ customer_address NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address_area READ customer_address_area NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address_bell READ customer_address_bell NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address_city READ customer_address_city NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address_country READ customer_address_country NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address_floor READ customer_address_floor NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address_postalcode READ customer_address_postalcode NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address_street READ customer_address_street NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address_street_number READ customer_address_street_number NOTIFY languageChanged)
    Q_PROPERTY(QString customer_address_title READ customer_address_title NOTIFY languageChanged)
    Q_PROPERTY(QString customer_average_amount READ customer_average_amount NOTIFY languageChanged)
    Q_PROPERTY(QString customer_branch READ customer_branch NOTIFY languageChanged)
    Q_PROPERTY(QString customer_comments READ customer_comments NOTIFY languageChanged)
    Q_PROPERTY(QString customer_company_activity READ customer_company_activity NOTIFY languageChanged)
    Q_PROPERTY(QString customer_company_address READ customer_company_address NOTIFY languageChanged)
    Q_PROPERTY(QString customer_company_info READ customer_company_info NOTIFY languageChanged)
    Q_PROPERTY(QString customer_company_name READ customer_company_name NOTIFY languageChanged)
    Q_PROPERTY(QString customer_company_tax_office READ customer_company_tax_office NOTIFY languageChanged)
    Q_PROPERTY(QString customer_company_vat READ customer_company_vat NOTIFY languageChanged)
    Q_PROPERTY(QString customer_edit READ customer_edit NOTIFY languageChanged)
    Q_PROPERTY(QString customer_first_name READ customer_first_name NOTIFY languageChanged)
    Q_PROPERTY(QString customer_info READ customer_info NOTIFY languageChanged)
    Q_PROPERTY(QString customer_invoice READ customer_invoice NOTIFY languageChanged)
    Q_PROPERTY(QString customer_last_name READ customer_last_name NOTIFY languageChanged)
    Q_PROPERTY(QString customer_last_visit READ customer_last_visit NOTIFY languageChanged)
    Q_PROPERTY(QString customer_last_visit_amount READ customer_last_visit_amount NOTIFY languageChanged)
    Q_PROPERTY(QString customer_member_card READ customer_member_card NOTIFY languageChanged)
    Q_PROPERTY(QString customer_mobile READ customer_mobile NOTIFY languageChanged)
    Q_PROPERTY(QString customer_phone READ customer_phone NOTIFY languageChanged)
    Q_PROPERTY(QString customer_total_visits READ customer_total_visits NOTIFY languageChanged)
    Q_PROPERTY(QString dinein_actions_cap READ dinein_actions_cap NOTIFY languageChanged)
    Q_PROPERTY(QString dinein_title READ dinein_title NOTIFY languageChanged)
    Q_PROPERTY(QString discount_apply READ discount_apply NOTIFY languageChanged)
    Q_PROPERTY(QString discount_list READ discount_list NOTIFY languageChanged)
    Q_PROPERTY(QString discount_no_rights_order READ discount_no_rights_order NOTIFY languageChanged)
    Q_PROPERTY(QString discount_no_rights_product READ discount_no_rights_product NOTIFY languageChanged)
    Q_PROPERTY(QString discount_order READ discount_order NOTIFY languageChanged)
    Q_PROPERTY(QString discount_product READ discount_product NOTIFY languageChanged)
    Q_PROPERTY(QString individual READ individual NOTIFY languageChanged)
    Q_PROPERTY(QString message_discount_cannot_be_applied READ message_discount_cannot_be_applied NOTIFY languageChanged)
    Q_PROPERTY(QString message_split_cannot_be_applied READ message_split_cannot_be_applied NOTIFY languageChanged)
    Q_PROPERTY(QString payment_amount READ payment_amount NOTIFY languageChanged)
    Q_PROPERTY(QString payment_completed READ payment_completed NOTIFY languageChanged)
    Q_PROPERTY(QString payment_continue READ payment_continue NOTIFY languageChanged)
    Q_PROPERTY(QString payment_error READ payment_error NOTIFY languageChanged)
    Q_PROPERTY(QString payment_failed READ payment_failed NOTIFY languageChanged)
    Q_PROPERTY(QString payment_history_date READ payment_history_date NOTIFY languageChanged)
    Q_PROPERTY(QString payment_history_total READ payment_history_total NOTIFY languageChanged)
    Q_PROPERTY(QString payment_manually READ payment_manually NOTIFY languageChanged)
    Q_PROPERTY(QString payment_method READ payment_method NOTIFY languageChanged)
    Q_PROPERTY(QString payment_methods READ payment_methods NOTIFY languageChanged)
    Q_PROPERTY(QString payment_now READ payment_now NOTIFY languageChanged)
    Q_PROPERTY(QString payment_partial_payment READ payment_partial_payment NOTIFY languageChanged)
    Q_PROPERTY(QString payment_partial_payment_amount READ payment_partial_payment_amount NOTIFY languageChanged)
    Q_PROPERTY(QString payment_payment READ payment_payment NOTIFY languageChanged)
    Q_PROPERTY(QString payment_processing READ payment_processing NOTIFY languageChanged)
    Q_PROPERTY(QString payment_select_pos READ payment_select_pos NOTIFY languageChanged)
    Q_PROPERTY(QString payment_select_terminal READ payment_select_terminal NOTIFY languageChanged)
    Q_PROPERTY(QString payment_title_amount READ payment_title_amount NOTIFY languageChanged)
    Q_PROPERTY(QString payment_title_change READ payment_title_change NOTIFY languageChanged)
    Q_PROPERTY(QString payment_title_due READ payment_title_due NOTIFY languageChanged)
    Q_PROPERTY(QString payment_title_history READ payment_title_history NOTIFY languageChanged)
    Q_PROPERTY(QString payment_title_paid READ payment_title_paid NOTIFY languageChanged)
    Q_PROPERTY(QString payment_title_tip READ payment_title_tip NOTIFY languageChanged)
    Q_PROPERTY(QString payment_title_total READ payment_title_total NOTIFY languageChanged)
    Q_PROPERTY(QString search_customer READ search_customer NOTIFY languageChanged)
    Q_PROPERTY(QString select_invoice_language READ select_invoice_language NOTIFY languageChanged)
    Q_PROPERTY(QString split_current READ split_current NOTIFY languageChanged)
    Q_PROPERTY(QString split_error READ split_error NOTIFY languageChanged)
    Q_PROPERTY(QString split_select_table READ split_select_table NOTIFY languageChanged)
    Q_PROPERTY(QString split_title READ split_title NOTIFY languageChanged)
    Q_PROPERTY(QString transfer_mark_as_available READ transfer_mark_as_available NOTIFY languageChanged)
    Q_PROPERTY(QString transfer_title READ transfer_title NOTIFY languageChanged)
    Q_PROPERTY(QString vat_search READ vat_search NOTIFY languageChanged)
    // END GENERATED PROPERTIES

public:
    // Builds the object on the first call, as a function-local static, and returns the same one
    // afterwards; create() and setEngine() come through here too, so whichever is called first
    // triggers the construction. As a QObject it belongs to the thread of that first call. It is
    // destroyed during static destruction, typically after main() has returned, which is why the
    // destructor has to allow for an application object that is already gone.
    static Lang &instance();
    // The accessor made by the last load(); there is only the one instance.
    static Lang &current() { return instance(); }

    // The QML singleton: the process-wide instance, owned by C++. The engine is registered for retranslation.
    static Lang *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);
    // Registers an engine whose qsTrId bindings must follow language switches; it is dropped when destroyed.
    static void setEngine(QQmlEngine *engine);

    // Switches the language of every text. `locale` is a language code with optional script and country
    // ("el", "EL", "en_US", "en-us"); a language without a catalogue gives English texts. Returns the accessor.
    Q_INVOKABLE Lang *load(const QString &locale);
    // Joins the two parts with "_" and hands the result to the one-argument overload, so both
    // forms follow the same path. load("en", "US") becomes load("en_US"). With an empty country
    // the language goes through alone: load("el", "") is load("el"), without a trailing separator.
    // A script may be part of the first argument: "zh_Hant" with "TW" gives "zh_Hant_TW", which
    // canonicalizedName() leaves unchanged because the part after the first separator is longer
    // than three characters.
    Q_INVOKABLE Lang *load(const QString &languageCode, const QString &countryCode);

    // Gives the name that was asked for, not the language of the texts: after load("fr") it is
    // "fr" while the texts are English. Compare it with care, since the letter case of the
    // language part is kept. load("en-us") gives "en_US", but load("EL") gives "EL", because names
    // of up to four characters are not rewritten. Lookups still find the "el" catalogue in that
    // case, as their last candidate is the lower-cased language part.
    QString localeName() const;
    // Whether any load() ran: until then texts are English but formats would follow the machine's locale.
    bool isLoaded() const;

    // "en-us" -> "en_US": names of more than four characters with a separator get "_" and, when short, an
    // upper-case part after it; other names stay as they are.
    static QString canonicalizedName(const QString &name);

    // BEGIN GENERATED ACCESSORS (generate_catalogues.py)
    QString alert_unsent_cancel() const;
    // The result is a plain QString, detached from the language setting. C++ code that stores it
    // keeps the old language after the next load(), so it should either call the accessor each
    // time it needs the text or read it again when languageChanged arrives. QML bindings to the
    // property of the same name do this by themselves.
    QString alert_unsent_continue() const;
    QString alert_unsent_text() const;
    QString alert_unsent_title() const;
    QString appTitle() const;
    QString app_init() const;
    QString app_settings_auto_add() const;
    QString app_settings_auto_add_extras() const;
    QString app_settings_auto_payment_back_to_categories() const;
    QString app_settings_auto_payment_redirect() const;
    QString app_settings_auto_payment_stay_in_order() const;
    QString app_settings_disabled() const;
    QString app_settings_enabled() const;
    QString app_settings_inactive() const;
    QString app_settings_invoice_printer() const;
    QString app_settings_partial_payment() const;
    QString app_settings_place_order_back_to_categories() const;
    QString app_settings_place_order_redirect() const;
    QString app_settings_place_order_stay() const;
    QString app_view_settings() const;
    QString appbar_catalogue() const;
    QString appbar_order() const;
    QString appbar_order_actions() const;
    QString appbar_takeaway() const;
    QString appbar_takeaway_catalogue() const;
    QString appbar_takeaway_onhold() const;
    QString appbar_takeaway_order() const;
    QString category_font_size() const;
    QString category_font_weight() const;
    QString category_uppercase() const;
    QString category_w() const;
    QString default_mode() const;
    QString drawer_api_url() const;
    QString drawer_app_reset() const;
    QString drawer_app_settings() const;
    QString drawer_language() const;
    QString drawer_languages() const;
    QString drawer_logout() const;
    QString drawer_menu_editor() const;
    QString drawer_reset() const;
    QString drawer_reset_action() const;
    QString drawer_reset_text() const;
    QString drawer_settings() const;
    QString drawer_theme() const;
    QString drawer_theme_dark() const;
    QString drawer_theme_light() const;
    QString error_action() const;
    QString extras_font_size() const;
    QString fiscal_report() const;
    QString init_api_not_valid() const;
    QString init_new_api() const;
    QString init_select_address() const;
    QString init_select_api_address() const;
    QString init_url_validation() const;
    QString item_font_size() const;
    QString item_font_weight() const;
    QString item_icon_size() const;
    QString item_uppercase() const;
    QString item_w() const;
    QString left_col_w() const;
    QString nav_font_size() const;
    QString navbar_catalogue() const;
    QString navbar_order() const;
    QString navbar_order_actions() const;
    QString navbar_order_onhold() const;
    QString navbar_tables() const;
    QString no_results() const;
    QString order_alter_receipt_confirm_message() const;
    QString order_cancel_receipt_confirm_message() const;
    QString order_info() const;
    QString order_item_size() const;
    QString order_reprint_receipt_confirm_message() const;
    QString receipt_type_aay() const;
    QString receipt_type_aep() const;
    QString receipt_type_alp() const;
    QString receipt_type_asa() const;
    QString receipt_type_ati() const;
    QString receipt_type_dap() const;
    QString receipt_type_dp() const;
    QString receipt_type_eas() const;
    QString receipt_type_pti() const;
    QString receipt_type_tim() const;
    QString receipts() const;
    QString receipts_alter() const;
    QString receipts_date() const;
    QString receipts_filters() const;
    QString receipts_invoice() const;
    QString receipts_no_results() const;
    QString receipts_receipt() const;
    QString receipts_receipt_date() const;
    QString receipts_receipt_net_price() const;
    QString receipts_receipt_num() const;
    QString receipts_receipt_order_type() const;
    QString receipts_receipt_payment_type() const;
    QString receipts_receipt_total() const;
    QString receipts_receipt_vat_price() const;
    QString receipts_reprint() const;
    QString receipts_search() const;
    QString receipts_select_date() const;
    QString receipts_type() const;
    QString reports() const;
    QString revenue_by_user() const;
    QString right_col_w() const;
    QString search() const;
    QString select_date() const;
    QString selected_date() const;
    QString tool_cashier_deposit_action() const;
    QString tool_cashier_deposit_cancel() const;
    QString tool_cashier_deposit_fail() const;
    QString tool_cashier_deposit_success() const;
    QString tool_cashier_deposit_title() const;
    QString tool_cashier_deposit_title_nav() const;
    QString tool_endofshift_body() const;
    QString tool_endofshift_no() const;
    QString tool_endofshift_title() const;
    QString tool_endofshift_yes() const;
    QString tool_friscal_report_print() const;
    QString tool_friscal_report_print_fail() const;
    QString tool_friscal_report_print_success() const;
    QString tools() const;
    QString warning_payment_amount() const;
    QString warning_unsent() const;
    QString wrong_pin() const;
    // The alphabetical order starts again here, and once more at action_add(). Whoever looks for a
    // key by eye has to search all three runs, because related names are spread over them:
    // order_info() stands in the first run and order_no_info() in this one.
    QString dinein_actions() const;
    QString dinein_catalogue() const;
    QString dinein_order() const;
    QString dinein_tables() const;
    QString message_order_saved() const;
    QString message_product_added() const;
    QString message_product_updated() const;
    QString no_products_added() const;
    QString onhold_pending() const;
    QString onhold_takeaway_orders() const;
    QString order() const;
    QString order_balance() const;
    QString order_before_discount() const;
    QString order_cap() const;
    QString order_comments() const;
    QString order_comments_caps() const;
    QString order_customer() const;
    QString order_delete_confirm_message() const;
    QString order_destroy_confirm_message() const;
    // The Q_PROPERTY above reads this method by exactly this spelling, and QML reaches the text
    // through that property. A rename therefore has to cover the property, the method and the QML
    // bindings together; changing the declaration alone breaks the code that moc generates for the
    // property.
    QString order_dicsount() const;
    QString order_name() const;
    QString order_no_info() const;
    QString order_no_products_added() const;
    QString order_number() const;
    QString order_number_daily() const;
    QString order_number_of_persons() const;
    QString order_number_of_products() const;
    QString order_place_items() const;
    QString order_table() const;
    QString order_total() const;
    QString order_total_title() const;
    QString order_type_update() const;
    QString orders() const;
    QString paid_items() const;
    QString plate_order_not_found() const;
    QString product_allergens() const;
    QString product_categories() const;
    QString product_comments() const;
    QString product_extra() const;
    QString product_may_contain() const;
    QString product_options() const;
    QString product_order_type() const;
    QString product_plate_order() const;
    QString product_pricelist() const;
    QString product_sizes() const;
    QString product_tag() const;
    QString products() const;
    QString request_deletion() const;
    QString request_order_type() const;
    QString request_plate_order() const;
    QString request_update() const;
    QString select_plate_order() const;
    QString select_product_category() const;
    QString select_products() const;
    QString select_table_category() const;
    QString selected_product() const;
    QString selected_products() const;
    // A property cannot take an argument, so this text has no Q_PROPERTY and QML reaches it as a
    // method call. Q_INVOKABLE is what makes that call possible; the accessors without arguments
    // do not need it, because their properties already expose them.
    Q_INVOKABLE QString selected_products_modal_title(int count) const;
    Q_INVOKABLE QString selected_products_title(int count) const;
    QString sent_items() const;
    QString sorting_order() const;
    QString sorting_plate() const;
    QString sorting_status() const;
    QString sorting_tag() const;
    QString sorting_time() const;
    QString table_available() const;
    QString table_categories() const;
    QString tables() const;
    QString tag_help_text() const;
    QString tag_hint() const;
    QString tag_update() const;
    QString takeaway_abandon() const;
    QString takeaway_callname() const;
    QString takeaway_catalogue() const;
    QString takeaway_destroy() const;
    QString takeaway_hold() const;
    QString takeaway_hold_list_title() const;
    QString takeaway_new() const;
    QString takeaway_new_create() const;
    QString takeaway_new_create_mobile() const;
    QString takeaway_new_info() const;
    QString takeaway_new_no() const;
    QString takeaway_on_hold() const;
    QString takeaway_order() const;
    QString takeaway_recall() const;
    QString to_be_sent() const;
    QString action_add() const;
    QString action_back() const;
    QString action_cancel() const;
    QString action_cancel_order() const;
    QString action_cancel_receipt() const;
    QString action_change() const;
    QString action_checkout() const;
    QString action_close() const;
    QString action_company() const;
    QString action_customer_create() const;
    QString action_customer_link() const;
    QString action_delete() const;
    QString action_delete_order() const;
    QString action_hold() const;
    QString action_individual() const;
    QString action_merge_order() const;
    QString action_num_of_persons() const;
    QString action_order_analysis() const;
    QString action_order_analysis_fail() const;
    QString action_order_analysis_success() const;
    QString action_order_discount() const;
    QString action_order_type() const;
    QString action_partial_payment() const;
    QString action_paso() const;
    QString action_plate_order() const;
    QString action_product_discount() const;
    QString action_receipt_lang() const;
    QString action_save() const;
    QString action_split_order() const;
    QString action_table_name() const;
    QString action_tag() const;
    QString action_transfer_order() const;
    QString action_update() const;
    // Like the other methods with a count, it has no notify signal of its own. A binding runs it
    // again when the count expression changes, but a language switch alone does not, unless the
    // binding also uses a property that languageChanged notifies.
    Q_INVOKABLE QString actions_for(int count) const;
    QString alert_user_exists() const;
    QString alert_customer_saved_not_linked() const;
    QString company() const;
    QString copy_from_tax_office() const;
    QString customer_address() const;
    QString customer_address_area() const;
    QString customer_address_bell() const;
    QString customer_address_city() const;
    QString customer_address_country() const;
    QString customer_address_floor() const;
    QString customer_address_postalcode() const;
    QString customer_address_street() const;
    QString customer_address_street_number() const;
    QString customer_address_title() const;
    QString customer_average_amount() const;
    QString customer_branch() const;
    QString customer_comments() const;
    QString customer_company_activity() const;
    QString customer_company_address() const;
    QString customer_company_info() const;
    QString customer_company_name() const;
    QString customer_company_tax_office() const;
    QString customer_company_vat() const;
    QString customer_edit() const;
    QString customer_first_name() const;
    QString customer_info() const;
    QString customer_invoice() const;
    QString customer_last_name() const;
    QString customer_last_visit() const;
    QString customer_last_visit_amount() const;
    QString customer_member_card() const;
    QString customer_mobile() const;
    QString customer_phone() const;
    QString customer_total_visits() const;
    QString dinein_actions_cap() const;
    QString dinein_title() const;
    QString discount_apply() const;
    QString discount_list() const;
    QString discount_no_rights_order() const;
    QString discount_no_rights_product() const;
    QString discount_order() const;
    QString discount_product() const;
    // The count is a signed int, so zero and negative values can be passed. The plural rule of
    // this class is that exactly 1 takes the singular form: 0, 2 and -1 all take the other one.
    Q_INVOKABLE QString discount_selected(int count) const;
    QString individual() const;
    QString message_discount_cannot_be_applied() const;
    QString message_split_cannot_be_applied() const;
    QString payment_amount() const;
    QString payment_completed() const;
    QString payment_continue() const;
    QString payment_error() const;
    QString payment_failed() const;
    QString payment_history_date() const;
    QString payment_history_total() const;
    QString payment_manually() const;
    QString payment_method() const;
    QString payment_methods() const;
    QString payment_now() const;
    QString payment_partial_payment() const;
    QString payment_partial_payment_amount() const;
    QString payment_payment() const;
    QString payment_processing() const;
    QString payment_select_pos() const;
    QString payment_select_terminal() const;
    QString payment_title_amount() const;
    QString payment_title_change() const;
    QString payment_title_due() const;
    QString payment_title_history() const;
    QString payment_title_paid() const;
    QString payment_title_tip() const;
    QString payment_title_total() const;
    // A C++ caller gets a finished string for the language and count of that moment. If either
    // changes while the text is on display, the caller has to ask again.
    Q_INVOKABLE QString results_text(int count) const;
    QString search_customer() const;
    QString select_invoice_language() const;
    QString split_current() const;
    QString split_error() const;
    QString split_select_table() const;
    QString split_title() const;
    QString transfer_mark_as_available() const;
    QString transfer_title() const;
    QString vat_search() const;
    // END GENERATED ACCESSORS

signals:
    // Emitted as the last step of load(), when the name, the default QLocale, the installed
    // translators and the engines have all been switched. A slot may therefore read texts or
    // format dates and numbers at once and gets the new language. load() does not compare names
    // first: loading the current locale again, or one without a catalogue, emits it too, so slots
    // must tolerate a signal after which no text differs. Every generated property names it as its
    // NOTIFY signal, hence one emission makes all bindings to them re-evaluate.
    void languageChanged();

private:
    // Private, so that instance() is the only place that constructs a Lang. This also matters to
    // QML: a singleton type with an accessible default constructor would be built by the engine
    // itself, bypassing create(), and the screens would then follow a second object that load()
    // calls from C++ never reach. The body marks the object as owned by C++, because load() is
    // invokable and returns this object; without the mark a JavaScript engine could take ownership
    // of the returned pointer and delete a static object.
    Lang();
    // Removes the installed translators from the application before the members, and with them the
    // catalogues, are destroyed, so the application is not left with pointers to deleted
    // translators. The removal is skipped when no QCoreApplication exists any more, which is the
    // usual case for a static that outlives an application object created in main(). The body runs
    // before any member is destroyed, so m_installed still points to live objects there.
    ~Lang() override;

    // Asks the current catalogue directly and does not go through the translators installed in the
    // application, so it also works before a QCoreApplication exists. The key is passed as the
    // source text with a null context, which is how id-based messages are stored. An empty result
    // counts as missing: a key left untranslated in the "el" catalogue, or any key under "fr",
    // ends in the `english` argument. A catalogue entry can therefore not be used to blank a text.
    // `english` must be a valid UTF-8 string.
    QString lookup(const char *key, const char *english) const;
    // Chooses between two forms and then writes the count into every "%n" itself, since
    // QTranslator returns the form with the marker still in it. The catalogue is asked with 1 for
    // a count of 1 and with 2 for everything else. With count -1 it is asked for 2, gets the
    // "other" form, and "%n" becomes "-1". The English fallback makes the same choice. Since 2
    // stands for all other counts, a language with a separate form for two or for a few would show
    // that form for 5 or 100 as well.
    QString lookupPlural(const char *key, int count, const char *englishOne, const char *englishOther) const;

    // Returns null as long as nothing is registered. Otherwise it tries the recorded name, its
    // canonical form and its lower-cased language part, and takes the first that the registry
    // knows: "en_US" misses twice and is then found as "en". initializeMessages() builds its
    // candidates with the same function, so a name that registered a catalogue also finds it here;
    // change the two together. A miss is remembered like a hit, so a language without a catalogue
    // does not repeat the three searches for each text.
    const QTranslator *currentCatalogue() const;
    // Takes the first candidate that is in the fixed list of catalogue languages and registers its
    // catalogue if that has not been done yet. For "EL" the first two candidates miss and "el"
    // matches. It returns false, with the registry untouched, when no candidate is listed; load()
    // still adopts the name in that case. True means only that the language is listed, not that
    // its file could be read. A new language thus needs both an entry in the list and a
    // compiled-in catalogue.
    bool initializeMessages(const QString &localeName);
    // Loads a catalogue at its first request and returns the same object from then on. A failed
    // load is logged and the empty translator is kept, so there is no second attempt and the
    // result is never null; its lookups come back empty and fall through to English. Callers do
    // not own the pointer. It stays valid until the Lang is destroyed, because map entries are not
    // removed and each translator is a separate heap object that does not move when the map grows.
    QTranslator *catalogueFor(const QString &language);
    // Qt searches the most recently installed translator first, so English goes in before the
    // current catalogue and answers only for ids the latter lacks. After load("el") the list holds
    // English and Greek; after load("en_US") or load("fr") it holds English alone. The previous
    // translators are removed first, otherwise they would pile up with each switch. Without a
    // QCoreApplication it returns at once: accessors already give the new language, but qsTrId
    // follows only after a load() made while the application exists. m_localeName must be set
    // before the call, since currentCatalogue() depends on it.
    void installTranslators();
    // Has to run after installTranslators(), because the engines evaluate their translation
    // bindings during the call and would otherwise pick up the previous language again. Entries of
    // destroyed engines are dropped first, as each remaining pointer is used without a null check.
    // It covers qsTrId bindings only; bindings to the properties of this class follow the signal
    // that load() emits afterwards.
    void retranslateEngines();

    // Only load() writes it. localeName() answers "en_US" for an empty value without storing that
    // answer, so reading texts early does not make isLoaded() true. currentCatalogue() works from
    // the substituted name, not from this field directly.
    QString m_localeName; // empty until the first read or load
    // Locale name -> catalogue; entries are added and never removed. Empty until the first registration.
    QHash<QString, QTranslator *> m_registry;
    // One catalogue per language, built at its first use and kept until exit.
    std::map<QString, std::unique_ptr<QTranslator>> m_catalogues;
    // The last lookup's locale name and the catalogue found for it (possibly none).
    mutable QString m_lastLookupName;
    // Not owned; it points into m_catalogues. Null is a valid cached answer, meaning that the name
    // was looked up and has no catalogue, so this pointer must not be tested to find out whether
    // the cache is filled. A pointer that was found cannot go stale, because registry entries are
    // not removed.
    mutable const QTranslator *m_lastLookupCatalogue = nullptr;
    // Tells whether the two cache fields above hold an answer at all. initializeMessages() clears
    // it whenever it registers a catalogue, because a cached null may then be outdated. A language
    // switch needs no reset: the stored name no longer equals the current one, and the next lookup
    // searches again. The three fields are mutable because const lookups fill them, and they do so
    // without a lock, so texts have to be read on one thread.
    mutable bool m_hasLastLookup = false;
    // Translators installed in the application for qsTrId, in installation order.
    QList<QTranslator *> m_installed;
    // Engines to retranslate on a language switch, none of them owned. QPointer turns null when
    // its engine is destroyed, and both setEngine() and retranslateEngines() clear such entries
    // out. setEngine() ignores null and an engine that is already listed, so an engine that is
    // registered by hand and again through create() is still retranslated once per load().
    QList<QPointer<QQmlEngine>> m_engines;
};
