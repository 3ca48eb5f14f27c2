<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name></name>
    <message id="alert_unsent_cancel">
        <source>CANCEL</source>
        <translation>ΑΚΥΡΩΣΗ</translation>
    </message>
    <message id="alert_unsent_continue">
        <source>CONTINUE</source>
        <translation>ΣΥΝΕΧΕΙΑ</translation>
    </message>
    <message id="alert_unsent_text">
        <source>The order includes products that haven't been placed yet.
If you continue, they will be lost</source>
        <translation>Η παραγγελία σας περιέχει μη απεσταλμένα προϊόντα!&#13;Αν συνεχίσετε, θα χαθούν!</translation>
    </message>
    <message id="alert_unsent_title">
        <source>Unsent products</source>
        <translation>Μη απεσταλμένα προϊόντα</translation>
    </message>
    <message id="appTitle">
        <source>Pelmora POS</source>
        <translation>Pelmora POS</translation>
    </message>
    <message id="app_init">
        <source>Initialize app</source>
        <translation>Αρχικοποίηση εφαρμογής</translation>
    </message>
    <message id="app_settings_auto_add">
        <source>Auto add product to order</source>
        <translation>Αυτόματη προσθήκη προϊόντος στην παραγγελία</translation>
    </message>
    <message id="app_settings_auto_add_extras">
        <source>When there are no multiple sizes</source>
        <translation>Όταν δεν υπάρχουν πολλαπλά μεγέθη</translation>
    </message>
    <message id="app_settings_auto_payment_back_to_categories">
        <source>Back to table categories</source>
        <translation>Επιστροφή στις κατηγορίες τραπεζιών</translation>
    </message>
    <message id="app_settings_auto_payment_redirect">
        <source>On complete partial Dine in payment</source>
        <translation>Με την ολοκλήρωση μερικής πληρωμής τραπεζιού</translation>
    </message>
    <message id="app_settings_auto_payment_stay_in_order">
        <source>Stay on the table until the order is repaid</source>
        <translation>Παραμονή στο τραπέζι μέχρι την εξόφληση της παραγγελίας</translation>
    </message>
    <message id="app_settings_disabled">
        <source>Disabled</source>
        <translation>Απενεργοποιημένο</translation>
    </message>
    <message id="app_settings_enabled">
        <source>Enabled</source>
        <translation>Ενεργοποιημένο</translation>
    </message>
    <message id="app_settings_inactive">
        <source>Inactive</source>
        <translation>Ανενεργό</translation>
    </message>
    <message id="app_settings_invoice_printer">
        <source>Select invoice printer</source>
        <translation>Επιλογή εκτυπωτή τιμολογίων</translation>
    </message>
    <message id="app_settings_partial_payment">
        <source>Enable partial payment</source>
        <translation>Ενεργοποίηση μερικής πληρωμής</translation>
    </message>
    <message id="app_settings_place_order_back_to_categories">
        <source>Return to table categories</source>
        <translation>Επιστροφή στις κατηγορίες τραπεζιών</translation>
    </message>
    <message id="app_settings_place_order_redirect">
        <source>Dine in: On place order</source>
        <translation>Τραπέζι: Μετά την αποστολή της παραγγελίας</translation>
    </message>
    <message id="app_settings_place_order_stay">
        <source>Stay on order</source>
        <translation>Παραμονή στην παραγγελία</translation>
    </message>
    <message id="app_view_settings">
        <source>App view settings</source>
        <translation>Ρυθμίσεις εμφάνισης εφαρμογής</translation>
    </message>
    <message id="appbar_catalogue">
        <source>Catalogue</source>
        <translation>Κατάλογος</translation>
    </message>
    <message id="appbar_order">
        <source>Order</source>
        <translation>Παραγγελία</translation>
    </message>
    <message id="appbar_order_actions">
        <source>Order actions</source>
        <translation>Ενέργειες παραγγελίας</translation>
    </message>
    <message id="appbar_takeaway">
        <source>Takeaway</source>
        <translation>Takeaway</translation>
    </message>
    <message id="appbar_takeaway_catalogue">
        <source>Takeaway: Catalogue</source>
        <translation>Takeaway: Κατάλογος</translation>
    </message>
    <message id="appbar_takeaway_onhold">
        <source>Takeaway: On Hold</source>
        <translation>Takeaway: Σε αναμονή</translation>
    </message>
    <message id="appbar_takeaway_order">
        <source>Takeaway: Order</source>
        <translation>Takeaway: Παραγγελία</translation>
    </message>
    <message id="category_font_size">
        <source>Category font size</source>
        <translation>Μέγεθος γραμματοσειράς κατηγορίας</translation>
    </message>
    <message id="category_font_weight">
        <source>Category font weight</source>
        <translation>Πάχος γραμματοσειράς κατηγορίας</translation>
    </message>
    <message id="category_uppercase">
        <source>Use uppercase in category</source>
        <translation>Κεφαλαία γράμματα στην κατηγορία</translation>
    </message>
    <message id="category_w">
        <source>Category width</source>
        <translation>Πλάτος κατηγορίας</translation>
    </message>
    <message id="default_mode">
        <source>Default mode: </source>
        <translation>Προεπιλεγμένη λειτουργία: </translation>
    </message>
    <message id="drawer_api_url">
        <source>CHANGE API URL</source>
        <translation>ΑΛΛΑΓΗ API URL</translation>
    </message>
    <message id="drawer_app_reset">
        <source>APP RESET</source>
        <translation>ΕΠΑΝΑΦΟΡΑ ΕΦΑΡΜΟΓΗΣ</translation>
    </message>
    <message id="drawer_app_settings">
        <source>APP SETTINGS</source>
        <translation>ΡΥΘΜΙΣΕΙΣ ΕΦΑΡΜΟΓΗΣ</translation>
    </message>
    <message id="drawer_language">
        <source>LANGUAGE</source>
        <translation>ΓΛΩΣΣΑ</translation>
    </message>
    <message id="drawer_languages">
        <source>LANGUAGES</source>
        <translation>ΓΛΩΣΣΕΣ</translation>
    </message>
    <message id="drawer_logout">
        <source>LOG OUT</source>
        <translation>ΑΠΟΣΥΝΔΕΣΗ</translation>
    </message>
    <message id="drawer_menu_editor">
        <source>MENU EDITOR</source>
        <translation>ΕΠΕΞΕΡΓΑΣΙΑ ΜΕΝΟΥ</translation>
    </message>
    <message id="drawer_reset">
        <source>RESET APP</source>
        <translation>ΕΠΑΝΑΦΟΡΑ ΕΦΑΡΜΟΓΗΣ</translation>
    </message>
    <message id="drawer_reset_action">
        <source>RESET</source>
        <translation>ΕΠΑΝΑΦΟΡΑ</translation>
    </message>
    <message id="drawer_reset_text">
        <source>You are about to delete all the application settings&#13;
and restore it to its original state.</source>
        <translation>Πρόκειται να διαγράψετε όλες τις ρυθμίσεις της εφαρμογής&#13;
και να την επαναφέρετε στην αρχική της κατάσταση.</translation>
    </message>
    <message id="drawer_settings">
        <source>VIEW SETTINGS</source>
        <translation>ΡΥΘΜΙΣΕΙΣ ΕΜΦΑΝΙΣΗΣ</translation>
    </message>
    <message id="drawer_theme">
        <source>THEME</source>
        <translation>ΘΕΜΑ</translation>
    </message>
    <message id="drawer_theme_dark">
        <source>DARK</source>
        <translation>ΣΚΟΥΡΟ</translation>
    </message>
    <message id="drawer_theme_light">
        <source>LIGHT</source>
        <translation>ΑΝΟΙΧΤΟ</translation>
    </message>
    <message id="error_action">
        <source>This action cannot be completed</source>
        <translation>Η ενέργεια δεν μπορεί να ολοκληρωθεί</translation>
    </message>
    <message id="extras_font_size">
        <source>Extras font size</source>
        <translation>Μέγεθος γραμματοσειράς έξτρα</translation>
    </message>
    <message id="fiscal_report">
        <source>Daily Fiscal Report</source>
        <translation>Ημερήσια Φορολογική Αναφορά</translation>
    </message>
    <message id="init_api_not_valid">
        <source>API URL is not valid</source>
        <translation>Το API URL δεν είναι έγκυρο</translation>
    </message>
    <message id="init_new_api">
        <source>New API URL</source>
        <translation>Νέο API URL</translation>
    </message>
    <message id="init_select_address">
        <source>Select address</source>
        <translation>Επιλογή διεύθυνσης</translation>
    </message>
    <message id="init_select_api_address">
        <source>Select API address</source>
        <translation>Επιλογή διεύθυνσης API</translation>
    </message>
    <message id="init_url_validation">
        <source>URL Validation</source>
        <translation>Επικύρωση URL</translation>
    </message>
    <message id="item_font_size">
        <source>Item font size</source>
        <translation>Μέγεθος γραμματοσειράς προϊόντος</translation>
    </message>
    <message id="item_font_weight">
        <source>Item font weight</source>
        <translation>Πάχος γραμματοσειράς προϊόντος</translation>
    </message>
    <message id="item_icon_size">
        <source>Item icon size</source>
        <translation>Μέγεθος εικονιδίου προϊόντος</translation>
    </message>
    <message id="item_uppercase">
        <source>Use uppercase in product</source>
        <translation>Κεφαλαία γράμματα στο προϊόν</translation>
    </message>
    <message id="item_w">
        <source>Item width</source>
        <translation>Πλάτος προϊόντος</translation>
    </message>
    <message id="left_col_w">
        <source>Left column width</source>
        <translation>Πλάτος αριστερής στήλης</translation>
    </message>
    <message id="nav_font_size">
        <source>Navigation font size</source>
        <translation>Μέγεθος γραμματοσειράς πλοήγησης</translation>
    </message>
    <message id="navbar_catalogue">
        <source>CATALOGUE</source>
        <translation>ΚΑΤΑΛΟΓΟΣ</translation>
    </message>
    <message id="navbar_order">
        <source>ORDER</source>
        <translation>ΠΑΡΑΓΓΕΛΙΑ</translation>
    </message>
    <message id="navbar_order_actions">
        <source>ACTIONS</source>
        <translation>ΕΝΕΡΓΕΙΕΣ</translation>
    </message>
    <message id="navbar_order_onhold">
        <source>ON HOLD</source>
        <translation>ON HOLD</translation>
    </message>
    <message id="navbar_tables">
        <source>TABLES</source>
        <translation>ΤΡΑΠΕΖΙΑ</translation>
    </message>
    <message id="no_results">
        <source>No results found</source>
        <translation>Δεν βρέθηκαν αποτελέσματα</translation>
    </message>
    <message id="order_alter_receipt_confirm_message">
        <source>Do you really want to alter to invoice this receipt;&#13;
This action cannot be undone</source>
        <translation>Θέλετε σίγουρα να μετατρέψετε αυτή την απόδειξη σε τιμολόγιο;&#13;
Η ενέργεια δεν μπορεί να αναιρεθεί</translation>
    </message>
    <message id="order_cancel_receipt_confirm_message">
        <source>Do you really want to delete this receipt;&#13;
This action cannot be undone</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτή την απόδειξη;&#13;
Η ενέργεια δεν μπορεί να αναιρεθεί</translation>
    </message>
    <message id="order_info">
        <source>INFO</source>
        <translation>ΠΛΗΡΟΦΟΡΙΕΣ</translation>
    </message>
    <message id="order_item_size">
        <source>Order item size</source>
        <translation>Μέγεθος γραμμής παραγγελίας</translation>
    </message>
    <message id="order_reprint_receipt_confirm_message">
        <source>Do you really want to reprint this receipt;</source>
        <translation>Θέλετε σίγουρα να επανεκτυπώσετε αυτή την απόδειξη;</translation>
    </message>
    <message id="receipt_type_aay">
        <source>Self-Delivery Receipt</source>
        <translation>Απόδειξη Αυτοπαράδοσης</translation>
    </message>
    <message id="receipt_type_aep">
        <source>Return Receipt</source>
        <translation>Απόδειξη Επιστροφής</translation>
    </message>
    <message id="receipt_type_alp">
        <source>Retail Receipt</source>
        <translation>Απόδειξη Λιανικής Πώλησης</translation>
    </message>
    <message id="receipt_type_asa">
        <source>Self-Delivery Cancellation Document</source>
        <translation>Ακυρωτικό Στοιχείο Αυτοπαράδοσης</translation>
    </message>
    <message id="receipt_type_ati">
        <source>Cancellation Invoice</source>
        <translation>Ακυρωτικό Τιμολόγιο</translation>
    </message>
    <message id="receipt_type_dap">
        <source>Dispatch Note</source>
        <translation>Δελτίο Αποστολής</translation>
    </message>
    <message id="receipt_type_dp">
        <source>Order Slip</source>
        <translation>Δελτίο Παραγγελίας</translation>
    </message>
    <message id="receipt_type_eas">
        <source>Special Cancellation Document</source>
        <translation>Ειδικό Ακυρωτικό Στοιχείο</translation>
    </message>
    <message id="receipt_type_pti">
        <source>Credit Invoice</source>
        <translation>Πιστωτικό Τιμολόγιο</translation>
    </message>
    <message id="receipt_type_tim">
        <source>Invoice</source>
        <translation>Τιμολόγιο</translation>
    </message>
    <message id="receipts">
        <source>Receipts</source>
        <translation>Αποδείξεις</translation>
    </message>
    <message id="receipts_alter">
        <source>ALTER</source>
        <translation>ΜΕΤΑΤΡΟΠΗ</translation>
    </message>
    <message id="receipts_date">
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message id="receipts_filters">
        <source>SEARCH FILTERS</source>
        <translation>ΦΙΛΤΡΑ ΑΝΑΖΗΤΗΣΗΣ</translation>
    </message>
    <message id="receipts_invoice">
        <source>INV</source>
        <translation>TIM</translation>
    </message>
    <message id="receipts_no_results">
        <source>No results found</source>
        <translation>Δεν βρέθηκαν αποτελέσματα</translation>
    </message>
    <message id="receipts_receipt">
        <source>RECEIPT</source>
        <translation>ΑΠΟΔΕΙΞΗ</translation>
    </message>
    <message id="receipts_receipt_date">
        <source>DATE</source>
        <translation>ΗΜΕΡΟΜΗΝΙΑ</translation>
    </message>
    <message id="receipts_receipt_net_price">
        <source>NET PRICE</source>
        <translation>ΚΑΘΑΡΗ ΑΞΙΑ</translation>
    </message>
    <message id="receipts_receipt_num">
        <source>RECEIPT NUM.</source>
        <translation>ΑΡ. ΑΠΟΔΕΙΞΗΣ</translation>
    </message>
    <message id="receipts_receipt_order_type">
        <source>ORDER TYPE</source>
        <translation>ΤΥΠΟΣ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="receipts_receipt_payment_type">
        <source>PAYMENT METHOD</source>
        <translation>ΤΡΟΠΟΣ ΠΛΗΡΩΜΗΣ</translation>
    </message>
    <message id="receipts_receipt_total">
        <source>TOTAL</source>
        <translation>ΣΥΝΟΛΟ</translation>
    </message>
    <message id="receipts_receipt_vat_price">
        <source>VAT PRICE</source>
        <translation>ΑΞΙΑ Φ.Π.Α.</translation>
    </message>
    <message id="receipts_reprint">
        <source>REPRINT</source>
        <translation>ΕΠΑΝΕΚΤΥΠΩΣΗ</translation>
    </message>
    <message id="receipts_search">
        <source>SEARCH</source>
        <translation>ΑΝΑΖΗΤΗΣΗ</translation>
    </message>
    <message id="receipts_select_date">
        <source>Select day</source>
        <translation>Επιλογή ημέρας</translation>
    </message>
    <message id="receipts_type">
        <source>Receipt type</source>
        <translation>Τύπος απόδειξης</translation>
    </message>
    <message id="reports">
        <source>Reports</source>
        <translation>Αναφορές</translation>
    </message>
    <message id="revenue_by_user">
        <source>Revenue by user</source>
        <translation>Τζίρος ανά χρήστη</translation>
    </message>
    <message id="right_col_w">
        <source>Right column width</source>
        <translation>Πλάτος δεξιάς στήλης</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message id="select_date">
        <source>Select date</source>
        <translation>Επιλογή ημερομηνίας</translation>
    </message>
    <message id="selected_date">
        <source>Selected date</source>
        <translation>Επιλεγμένη ημερομηνία</translation>
    </message>
    <message id="tool_cashier_deposit_action">
        <source>DEPOSIT</source>
        <translation>ΚΑΤΑΘΕΣΗ</translation>
    </message>
    <message id="tool_cashier_deposit_cancel">
        <source>CANCEL</source>
        <translation>ΑΚΥΡΩΣΗ</translation>
    </message>
    <message id="tool_cashier_deposit_fail">
        <source>Deposit action failed</source>
        <translation>Η κατάθεση απέτυχε</translation>
    </message>
    <message id="tool_cashier_deposit_success">
        <source>Deposit action completed</source>
        <translation>Η κατάθεση ολοκληρώθηκε</translation>
    </message>
    <message id="tool_cashier_deposit_title">
        <source>CASHIER DEPOSIT</source>
        <translation>ΚΑΤΑΘΕΣΗ ΤΑΜΕΙΟΥ</translation>
    </message>
    <message id="tool_cashier_deposit_title_nav">
        <source>Cashier deposit</source>
        <translation>Κατάθεση ταμείου</translation>
    </message>
    <message id="tool_endofshift_body">
        <source>Do you really want to end your shift?</source>
        <translation>Θέλετε σίγουρα να κλείσετε τη βάρδιά σας;</translation>
    </message>
    <message id="tool_endofshift_no">
        <source>CANCEL</source>
        <translation>ΑΚΥΡΩΣΗ</translation>
    </message>
    <message id="tool_endofshift_title">
        <source>End of shift</source>
        <translation>Τέλος βάρδιας</translation>
    </message>
    <message id="tool_endofshift_yes">
        <source>END SHIFT</source>
        <translation>ΚΛΕΙΣΙΜΟ ΒΑΡΔΙΑΣ</translation>
    </message>
    <message id="tool_friscal_report_print">
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message id="tool_friscal_report_print_fail">
        <source>Printing failed</source>
        <translation>Η εκτύπωση απέτυχε</translation>
    </message>
    <message id="tool_friscal_report_print_success">
        <source>Printing completed</source>
        <translation>Η εκτύπωση ολοκληρώθηκε</translation>
    </message>
    <message id="tools">
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message id="warning_payment_amount">
        <source>Amount not acceptable</source>
        <translation>Μη αποδεκτό ποσό</translation>
    </message>
    <message id="warning_unsent">
        <source>This action cannot be done&#13;
Your order includes unsent products!</source>
        <translation>Η ενέργεια δεν μπορεί να γίνει&#13;
Η παραγγελία σας περιέχει μη απεσταλμένα προϊόντα!</translation>
    </message>
    <message id="wrong_pin">
        <source>Invalid pin code</source>
        <translation>Λάθος κωδικός PIN</translation>
    </message>
    <message id="dinein_actions">
        <source>Actions</source>
        <translation>Ενέργειες</translation>
    </message>
    <message id="dinein_catalogue">
        <source>Catalogue</source>
        <translation>Κατάλογος</translation>
    </message>
    <message id="dinein_order">
        <source>Order</source>
        <translation>Παραγγελία</translation>
    </message>
    <message id="dinein_tables">
        <source>Tables</source>
        <translation>Τραπέζια</translation>
    </message>
    <message id="message_order_saved">
        <source>Order saved</source>
        <translation>Η παραγγελία αποθηκεύτηκε</translation>
    </message>
    <message id="message_product_added">
        <source>Product added</source>
        <translation>Το προϊόν προστέθηκε</translation>
    </message>
    <message id="message_product_updated">
        <source>Product updated</source>
        <translation>Το προϊόν ενημερώθηκε</translation>
    </message>
    <message id="no_products_added">
        <source>No products added in order</source>
        <translation>Δεν έχουν προστεθεί προϊόντα στην παραγγελία</translation>
    </message>
    <message id="onhold_pending">
        <source>PENDING</source>
        <translation>ΣΕ ΕΚΚΡΕΜΟΤΗΤΑ</translation>
    </message>
    <message id="onhold_takeaway_orders">
        <source>TAKEAWAY ORDERS</source>
        <translation>ΠΑΡΑΓΓΕΛΙΕΣ TAKEAWAY</translation>
    </message>
    <message id="order">
        <source>Order</source>
        <translation>Παραγγελία</translation>
    </message>
    <message id="order_balance">
        <source>Balance</source>
        <translation>Υπόλοιπο</translation>
    </message>
    <message id="order_before_discount">
        <source>Price before discount</source>
        <translation>Τιμή πριν την έκπτωση</translation>
    </message>
    <message id="order_cap">
        <source>ORDER</source>
        <translation>ΠΑΡΑΓΓΕΛΙΑ</translation>
    </message>
    <message id="order_comments">
        <source>Order comments</source>
        <translation>Σχόλια παραγγελίας</translation>
    </message>
    <message id="order_comments_caps">
        <source>ORDER COMMENTS</source>
        <translation>ΣΧΟΛΙΑ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="order_customer">
        <source>Customer</source>
        <translation>Πελάτης</translation>
    </message>
    <message id="order_delete_confirm_message">
        <source>Do you really want to delete order;&#13;
This action cannot be undone.</source>
        <translation>Θέλετε σίγουρα να διαγράψετε την παραγγελία;&#13;
Η ενέργεια δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message id="order_destroy_confirm_message">
        <source>Do you really want to destroy order;&#13;
This action cannot be undone.</source>
        <translation>Θέλετε σίγουρα να ακυρώσετε οριστικά την παραγγελία;&#13;
Η ενέργεια δεν μπορεί να αναιρεθεί.</translation>
    </message>
    <message id="order_dicsount">
        <source>Order discount</source>
        <translation>Έκπτωση παραγγελίας</translation>
    </message>
    <message id="order_name">
        <source>Order name</source>
        <translation>Όνομα παραγγελίας</translation>
    </message>
    <message id="order_no_info">
        <source>No info available</source>
        <translation>Δεν υπάρχουν διαθέσιμες πληροφορίες</translation>
    </message>
    <message id="order_no_products_added">
        <source>No products added in order</source>
        <translation>Δεν έχουν προστεθεί προϊόντα στην παραγγελία</translation>
    </message>
    <message id="order_number">
        <source>Order number</source>
        <translation>Αριθμός παραγγελίας</translation>
    </message>
    <message id="order_number_daily">
        <source>Order number (day)</source>
        <translation>Αριθμός παραγγελίας (ημέρας)</translation>
    </message>
    <message id="order_number_of_persons">
        <source>Number of persons</source>
        <translation>Αριθμός ατόμων</translation>
    </message>
    <message id="order_number_of_products">
        <source>Number of products</source>
        <translation>Αριθμός προϊόντων</translation>
    </message>
    <message id="order_place_items">
        <source>PLACE ITEMS</source>
        <translation>ΑΠΟΣΤΟΛΗ ΠΡΟΪΟΝΤΩΝ</translation>
    </message>
    <message id="order_table">
        <source>Table</source>
        <translation>Τραπέζι</translation>
    </message>
    <message id="order_total">
        <source>Order total</source>
        <translation>Σύνολο παραγγελίας</translation>
    </message>
    <message id="order_total_title">
        <source>TOTAL</source>
        <translation>ΣΥΝΟΛΟ</translation>
    </message>
    <message id="order_type_update">
        <source>UPDATE ORDER TYPE</source>
        <translation>ΕΝΗΜΕΡΩΣΗ ΤΥΠΟΥ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="orders">
        <source>Orders</source>
        <translation>Παραγγελίες</translation>
    </message>
    <message id="paid_items">
        <source>PAID</source>
        <translation>ΠΛΗΡΩΜΕΝΑ</translation>
    </message>
    <message id="plate_order_not_found">
        <source>Plate order not found</source>
        <translation>Η σειρά σερβιρίσματος δεν βρέθηκε</translation>
    </message>
    <message id="product_allergens">
        <source>Allergens</source>
        <translation>Αλλεργιογόνα</translation>
    </message>
    <message id="product_categories">
        <source>PRODUCT CATEGORIES</source>
        <translation>ΚΑΤΗΓΟΡΙΕΣ ΠΡΟΪΟΝΤΩΝ</translation>
    </message>
    <message id="product_comments">
        <source>COMMENTS</source>
        <translation>ΣΧΟΛΙΑ</translation>
    </message>
    <message id="product_extra">
        <source>EXTRAS</source>
        <translation>ΕΞΤΡΑ</translation>
    </message>
    <message id="product_may_contain">
        <source>May contains</source>
        <translation>Μπορεί να περιέχει</translation>
    </message>
    <message id="product_options">
        <source>OPTIONS</source>
        <translation>ΕΠΙΛΟΓΕΣ</translation>
    </message>
    <message id="product_order_type">
        <source>ORDER TYPE</source>
        <translation>ΤΥΠΟΣ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="product_plate_order">
        <source>PLATE ORDER</source>
        <translation>ΣΕΙΡΑ ΣΕΡΒΙΡΙΣΜΑΤΟΣ</translation>
    </message>
    <message id="product_pricelist">
        <source>ORDER TYPE</source>
        <translation>ΤΥΠΟΣ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="product_sizes">
        <source>SIZES</source>
        <translation>ΜΕΓΕΘΗ</translation>
    </message>
    <message id="product_tag">
        <source>TAG</source>
        <translation>ΕΤΙΚΕΤΑ</translation>
    </message>
    <message id="products">
        <source>PRODUCTS</source>
        <translation>ΠΡΟΪΟΝΤΑ</translation>
    </message>
    <message id="request_deletion">
        <source>Deletion request</source>
        <translation>Αίτημα διαγραφής</translation>
    </message>
    <message id="request_order_type">
        <source>Order type update request</source>
        <translation>Αίτημα αλλαγής τύπου παραγγελίας</translation>
    </message>
    <message id="request_plate_order">
        <source>Plate order update request</source>
        <translation>Αίτημα αλλαγής σειράς σερβιρίσματος</translation>
    </message>
    <message id="request_update">
        <source>Product update request</source>
        <translation>Αίτημα ενημέρωσης προϊόντος</translation>
    </message>
    <message id="select_plate_order">
        <source>Select plate order</source>
        <translation>Επιλογή σειράς σερβιρίσματος</translation>
    </message>
    <message id="select_product_category">
        <source>Select product category</source>
        <translation>Επιλογή κατηγορίας προϊόντων</translation>
    </message>
    <message id="select_products">
        <source>Select products</source>
        <translation>Επιλογή προϊόντων</translation>
    </message>
    <message id="select_table_category">
        <source>Select table category</source>
        <translation>Επιλογή κατηγορίας τραπεζιών</translation>
    </message>
    <message id="selected_product">
        <source>Selected product</source>
        <translation>Επιλεγμένο προϊόν</translation>
    </message>
    <message id="selected_products">
        <source>Selected products</source>
        <translation>Επιλεγμένα προϊόντα</translation>
    </message>
    <message id="selected_products_modal_title" numerus="yes">
        <source>ACTIONS FOR %n PRODUCTS</source>
        <translation>
            <numerusform>ΕΝΕΡΓΕΙΕΣ ΓΙΑ %n προϊόν</numerusform>
            <numerusform>ΕΝΕΡΓΕΙΕΣ ΓΙΑ %n προϊόντα</numerusform>
        </translation>
    </message>
    <message id="selected_products_title" numerus="yes">
        <source>%n selected products</source>
        <translation>
            <numerusform>%n επιλεγμένο προϊόν</numerusform>
            <numerusform>%n επιλεγμένα προϊόντα</numerusform>
        </translation>
    </message>
    <message id="sent_items">
        <source>SENT</source>
        <translation>ΑΠΕΣΤΑΛΜΕΝΑ</translation>
    </message>
    <message id="sorting_order">
        <source>SORTING</source>
        <translation>ΤΑΞΙΝΟΜΗΣΗ</translation>
    </message>
    <message id="sorting_plate">
        <source>by plate order</source>
        <translation>κατά σειρά σερβιρίσματος</translation>
    </message>
    <message id="sorting_status">
        <source>by status</source>
        <translation>κατά κατάσταση</translation>
    </message>
    <message id="sorting_tag">
        <source>by tag</source>
        <translation>κατά ετικέτα</translation>
    </message>
    <message id="sorting_time">
        <source>by time</source>
        <translation>κατά ώρα</translation>
    </message>
    <message id="table_available">
        <source>Available</source>
        <translation>Διαθέσιμο</translation>
    </message>
    <message id="table_categories">
        <source>TABLE CATEGORIES</source>
        <translation>ΚΑΤΗΓΟΡΙΕΣ ΤΡΑΠΕΖΙΩΝ</translation>
    </message>
    <message id="tables">
        <source>TABLES</source>
        <translation>ΤΡΑΠΕΖΙΑ</translation>
    </message>
    <message id="tag_help_text">
        <source>Type and press comma (,) or period (.)</source>
        <translation>Πληκτρολογήστε και πατήστε κόμμα (,) ή τελεία (.)</translation>
    </message>
    <message id="tag_hint">
        <source>Add tag</source>
        <translation>Προσθήκη ετικέτας</translation>
    </message>
    <message id="tag_update">
        <source>UPDATE TAG</source>
        <translation>ΕΝΗΜΕΡΩΣΗ ΕΤΙΚΕΤΑΣ</translation>
    </message>
    <message id="takeaway_abandon">
        <source>ABANDON ORDER</source>
        <translation>ΑΠΟΡΡΙΨΗ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="takeaway_callname">
        <source>Callname</source>
        <translation>Callname</translation>
    </message>
    <message id="takeaway_catalogue">
        <source>Catalogue</source>
        <translation>Κατάλογος</translation>
    </message>
    <message id="takeaway_destroy">
        <source>DESTROY ORDER</source>
        <translation>ΔΙΑΓΡΑΦΗ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="takeaway_hold">
        <source>HOLD</source>
        <translation>HOLD</translation>
    </message>
    <message id="takeaway_hold_list_title">
        <source>On hold orders</source>
        <translation>Παραγγελίες σε αναμονή</translation>
    </message>
    <message id="takeaway_new">
        <source>NEW</source>
        <translation>ΝΕΑ</translation>
    </message>
    <message id="takeaway_new_create">
        <source>CREATE NEW</source>
        <translation>ΔΗΜΙΟΥΡΓΙΑ ΝΕΑΣ</translation>
    </message>
    <message id="takeaway_new_create_mobile">
        <source>NEW</source>
        <translation>ΝΕΑ</translation>
    </message>
    <message id="takeaway_new_info">
        <source>Current order will be lost.&#13;
Do you want to continue?</source>
        <translation>Η τρέχουσα παραγγελία θα χαθεί.&#13;
Θέλετε να συνεχίσετε;</translation>
    </message>
    <message id="takeaway_new_no">
        <source>NO</source>
        <translation>ΟΧΙ</translation>
    </message>
    <message id="takeaway_on_hold">
        <source>On Hold</source>
        <translation>Σε αναμονή</translation>
    </message>
    <message id="takeaway_order">
        <source>Order</source>
        <translation>Παραγγελία</translation>
    </message>
    <message id="takeaway_recall">
        <source>RECALL</source>
        <translation>ΑΝΑΚΛΗΣΗ</translation>
    </message>
    <message id="to_be_sent">
        <source>TO BE SENT</source>
        <translation>ΠΡΟΣ ΑΠΟΣΤΟΛΗ</translation>
    </message>
    <message id="action_add">
        <source>ADD</source>
        <translation>ΠΡΟΣΘΗΚΗ</translation>
    </message>
    <message id="action_back">
        <source>BACK</source>
        <translation>ΕΠΙΣΤΡΟΦΗ</translation>
    </message>
    <message id="action_cancel">
        <source>CANCEL</source>
        <translation>ΕΠΙΣΤΡΟΦΗ</translation>
    </message>
    <message id="action_cancel_order">
        <source>CANCEL ORDER</source>
        <translation>ΑΚΥΡΩΣΗ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="action_cancel_receipt">
        <source>CANCEL RECEIPT</source>
        <translation>ΑΚΥΡΩΣΗ ΑΠΟΔΕΙΞΗΣ</translation>
    </message>
    <message id="action_change">
        <source>CHANGE</source>
        <translation>ΑΛΛΑΓΗ</translation>
    </message>
    <message id="action_checkout">
        <source>CHECKOUT</source>
        <translation>ΕΞΟΦΛΗΣΗ</translation>
    </message>
    <message id="action_close">
        <source>CLOSE</source>
        <translation>ΚΛΕΙΣΙΜΟ</translation>
    </message>
    <message id="action_company">
        <source>COMPANY</source>
        <translation>ΕΤΑΙΡΕΙΑ</translation>
    </message>
    <message id="action_customer_create">
        <source>CREATE CUSTOMER</source>
        <translation>ΔΗΜΙΟΥΡΓΙΑ ΠΕΛΑΤΗ</translation>
    </message>
    <message id="action_customer_link">
        <source>LINK CUSTOMER</source>
        <translation>ΣΥΝΔΕΣΗ ΠΕΛΑΤΗ</translation>
    </message>
    <message id="action_delete">
        <source>DELETE</source>
        <translation>ΔΙΑΓΡΑΦΗ</translation>
    </message>
    <message id="action_delete_order">
        <source>DELETE ORDER</source>
        <translation>ΔΙΑΓΡΑΦΗ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="action_hold">
        <source>HOLD</source>
        <translation>ΑΝΑΜΟΝΗ</translation>
    </message>
    <message id="action_individual">
        <source>INDIVIDUAL</source>
        <translation>ΙΔΙΩΤΗΣ</translation>
    </message>
    <message id="action_merge_order">
        <source>MERGE</source>
        <translation>ΣΥΝΕΝΩΣΗ</translation>
    </message>
    <message id="action_num_of_persons">
        <source>NUMBER OF PERSONS</source>
        <translation>ΑΡΙΘΜΟΣ ΑΤΟΜΩΝ</translation>
    </message>
    <message id="action_order_analysis">
        <source>ORDER ANALYSIS</source>
        <translation>ΑΝΑΛΥΣΗ ΛΟΓΑΡΙΣΜΟΥ</translation>
    </message>
    <message id="action_order_analysis_fail">
        <source>Order analysis action failed</source>
        <translation>Η εντολή για εκτύπωση απέτυχε</translation>
    </message>
    <message id="action_order_analysis_success">
        <source>Order analysis action has been sent</source>
        <translation>Η εντολή για εκτύπωση εστάλει</translation>
    </message>
    <message id="action_order_discount">
        <source>ORDER DISCOUNT</source>
        <translation>ΕΚΠΤΩΣΗ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="action_order_type">
        <source>ORDER TYPE</source>
        <translation>ΤΥΠΟΣ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="action_partial_payment">
        <source>PARTIAL PAYMENT</source>
        <translation>ΜΕΡΙΚΗ ΠΛΗΡΩΜΗ</translation>
    </message>
    <message id="action_paso">
        <source>PASS</source>
        <translation>ΠΑΣΟ</translation>
    </message>
    <message id="action_plate_order">
        <source>PLATE ORDER</source>
        <translation>ΣΕΙΡΑ ΣΕΡΒΙΡΙΣΜΑΤΟΣ</translation>
    </message>
    <message id="action_product_discount">
        <source>DISCOUNT</source>
        <translation>ΕΚΠΤΩΣΗ</translation>
    </message>
    <message id="action_receipt_lang">
        <source>RECEIPT LANGUAGE</source>
        <translation>ΓΛΩΣΣΑ ΑΠΟΔΕΙΞΗΣ</translation>
    </message>
    <message id="action_save">
        <source>SAVE</source>
        <translation>ΑΠΟΘΗΚΕΥΣΗ</translation>
    </message>
    <message id="action_split_order">
        <source>SPLIT</source>
        <translation>ΔΙΑΧΩΡΙΣΜΟΣ</translation>
    </message>
    <message id="action_table_name">
        <source>TABLE NAME</source>
        <translation>ΟΝΟΜΑ ΤΡΑΠΕΖΙΟΥ</translation>
    </message>
    <message id="action_tag">
        <source>UPDATE TAGS</source>
        <translation>ΕΝΗΜΕΡΩΣΗ ΕΤΙΚΕΤΩΝ</translation>
    </message>
    <message id="action_transfer_order">
        <source>MOVE</source>
        <translation>ΜΕΤΑΦΟΡΑ</translation>
    </message>
    <message id="action_update">
        <source>UPDATE</source>
        <translation>ΕΝΗΜΕΡΩΣΗ</translation>
    </message>
    <message id="actions_for" numerus="yes">
        <source>Actions for %n products</source>
        <translation>
            <numerusform>Ενέργειες για %n προϊόν</numerusform>
            <numerusform>Ενέργειες για %n προϊόντα</numerusform>
        </translation>
    </message>
    <message id="alert_user_exists">
        <source>User already exists</source>
        <translation>Ο χρήστης υπάρχει ήδη</translation>
    </message>
    <message id="alert_customer_saved_not_linked">
        <source>The customer was saved but not linked to the order</source>
        <translation>Ο πελάτης αποθηκεύτηκε αλλά δεν συνδέθηκε με την παραγγελία</translation>
    </message>
    <message id="company">
        <source>COMPANY</source>
        <translation>ΕΤΑΙΡΕΙΑ</translation>
    </message>
    <message id="copy_from_tax_office">
        <source>Copy data from tax office</source>
        <translation>Αντιγραφή στοιχείων από ΑΑΔΕ</translation>
    </message>
    <message id="customer_address">
        <source>ADDRESS</source>
        <translation>ΔΙΕΥΘΥΝΣΗ</translation>
    </message>
    <message id="customer_address_area">
        <source>AREA</source>
        <translation>ΠΕΡΙΟΧΗ</translation>
    </message>
    <message id="customer_address_city">
        <source>CITY</source>
        <translation>ΠΟΛΗ</translation>
    </message>
    <message id="customer_address_country">
        <source>COUNTRY</source>
        <translation>ΧΩΡΑ</translation>
    </message>
    <message id="customer_address_floor">
        <source>FLOOR</source>
        <translation>ΟΡΟΦΟΣ</translation>
    </message>
    <message id="customer_address_postalcode">
        <source>POSTAL CODE</source>
        <translation>ΤΑΧ. ΚΩΔΙΚΑΣ</translation>
    </message>
    <message id="customer_address_street">
        <source>STREET</source>
        <translation>ΟΔΟΣ</translation>
    </message>
    <message id="customer_address_street_number">
        <source>STREET NUMBER</source>
        <translation>ΑΡΙΘΜΟΣ</translation>
    </message>
    <message id="customer_address_title">
        <source>ADDRESS TITLE</source>
        <translation>ΤΙΤΛΟΣ ΔΙΕΥΘΥΝΣΗΣ</translation>
    </message>
    <message id="customer_average_amount">
        <source>AVERAGE SPENT AMOUNT</source>
        <translation>ΜΕΣΟ ΠΟΣΟ ΔΑΠΑΝΗΣ</translation>
    </message>
    <message id="customer_branch">
        <source>BRANCH</source>
        <translation>ΚΑΤΑΣΤΗΜΑ</translation>
    </message>
    <message id="customer_comments">
        <source>COMMENTS</source>
        <translation>ΣΧΟΛΙΑ</translation>
    </message>
    <message id="customer_company_activity">
        <source>ACTIVITY</source>
        <translation>ΔΡΑΣΤΗΡΙΟΤΗΤΑ</translation>
    </message>
    <message id="customer_company_address">
        <source>COMPANY ADDRESS</source>
        <translation>ΔΙΕΥΘΥΝΣΗ ΕΤΑΙΡΕΙΑΣ</translation>
    </message>
    <message id="customer_company_info">
        <source>COMPANY INFO</source>
        <translation>ΣΤΟΙΧΕΙΑ ΕΤΑΙΡΕΙΑΣ</translation>
    </message>
    <message id="customer_company_name">
        <source>COMPANY NAME</source>
        <translation>ΕΠΩΝΥΜΙΑ</translation>
    </message>
    <message id="customer_company_tax_office">
        <source>TAX OFFICE</source>
        <translation>Δ.Ο.Υ.</translation>
    </message>
    <message id="customer_company_vat">
        <source>VAT NUMBER</source>
        <translation>Α.Φ.Μ.</translation>
    </message>
    <message id="customer_edit">
        <source>EDIT CUSTOMER</source>
        <translation>ΕΠΕΞΕΡΓΑΣΙΑ ΠΕΛΑΤΗ</translation>
    </message>
    <message id="customer_first_name">
        <source>FIRST NAME</source>
        <translation>ΟΝΟΜΑ</translation>
    </message>
    <message id="customer_info">
        <source>CUSTOMER INFO</source>
        <translation>ΣΤΟΙΧΕΙΑ ΠΕΛΑΤΗ</translation>
    </message>
    <message id="customer_invoice">
        <source>Issue invoice</source>
        <translation>Έκδοση τιμολογίου</translation>
    </message>
    <message id="customer_last_name">
        <source>LAST NAME</source>
        <translation>ΕΠΩΝΥΜΟ</translation>
    </message>
    <message id="customer_last_visit">
        <source>LAST VISIT</source>
        <translation>ΤΕΛΕΥΤΑΙΑ ΕΠΙΣΚΕΨΗ</translation>
    </message>
    <message id="customer_last_visit_amount">
        <source>LAST VISIT AMOUNT</source>
        <translation>ΠΟΣΟ ΤΕΛΕΥΤΑΙΑΣ ΕΠΙΣΚΕΨΗΣ</translation>
    </message>
    <message id="customer_member_card">
        <source>MEMBER'S CARD</source>
        <translation>ΚΑΡΤΑ ΜΕΛΟΥΣ</translation>
    </message>
    <message id="customer_mobile">
        <source>MOBILE</source>
        <translation>ΚΙΝΗΤΟ</translation>
    </message>
    <message id="customer_phone">
        <source>PHONE</source>
        <translation>ΤΗΛΕΦΩΝΟ</translation>
    </message>
    <message id="customer_total_visits">
        <source>NUMBER OF VISITS</source>
        <translation>ΑΡΙΘΜΟΣ ΕΠΙΣΚΕΨΕΩΝ</translation>
    </message>
    <message id="dinein_actions_cap">
        <source>ACTIONS</source>
        <translation>ΕΝΕΡΓΕΙΕΣ</translation>
    </message>
    <message id="dinein_title">
        <source>Dine in</source>
        <translation>Dine in</translation>
    </message>
    <message id="discount_apply">
        <source>APPLY DISCOUNT</source>
        <translation>ΕΦΑΡΜΟΓΗ ΕΚΠΤΩΣΗΣ</translation>
    </message>
    <message id="discount_list">
        <source>AVAILABLE DISCOUNTS</source>
        <translation>ΔΙΑΘΕΣΙΜΕΣ ΕΚΠΤΩΣΕΙΣ</translation>
    </message>
    <message id="discount_no_rights_order">
        <source>You do not have permission to perform this action</source>
        <translation>Δεν έχετε δικαίωμα να εκτελέσετε αυτή την ενέργεια</translation>
    </message>
    <message id="discount_no_rights_product">
        <source>You do not have permission to perform this action</source>
        <translation>Δεν έχετε δικαίωμα να εκτελέσετε αυτή την ενέργεια</translation>
    </message>
    <message id="discount_order">
        <source>ORDER DISCOUNT</source>
        <translation>ΕΚΠΤΩΣΗ ΠΑΡΑΓΓΕΛΙΑΣ</translation>
    </message>
    <message id="discount_product">
        <source>PRODUCT DISCOUNT</source>
        <translation>ΕΚΠΤΩΣΗ ΠΡΟΪΟΝΤΟΣ</translation>
    </message>
    <message id="discount_selected" numerus="yes">
        <source>%n selected products</source>
        <translation>
            <numerusform>%n επιλεγμένο προϊόν</numerusform>
            <numerusform>%n επιλεγμένα προϊόντα</numerusform>
        </translation>
    </message>
    <message id="individual">
        <source>INDIVIDUAL</source>
        <translation>ΙΔΙΩΤΗΣ</translation>
    </message>
    <message id="message_discount_cannot_be_applied">
        <source>Discount cannot be applied</source>
        <translation>Η έκπτωση δεν μπορεί να εφαρμοστεί</translation>
    </message>
    <message id="message_split_cannot_be_applied">
        <source>Action cannot be executed.&#13;
The discount exceeds the order amount.</source>
        <translation>Η ενέργεια δεν μπορεί να εκτελεστεί.&#13;
Η έκπτωση υπερβαίνει το ποσό της παραγγελίας.</translation>
    </message>
    <message id="payment_amount">
        <source>PAYMENT AMOUNT</source>
        <translation>ΠΟΣΟ ΠΛΗΡΩΜΗΣ</translation>
    </message>
    <message id="payment_completed">
        <source>Payment completed!</source>
        <translation>Η πληρωμή ολοκληρώθηκε!</translation>
    </message>
    <message id="payment_continue">
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message id="payment_error">
        <source>Something went wrong. Try again</source>
        <translation>Κάτι πήγε στραβά. Δοκιμάστε ξανά</translation>
    </message>
    <message id="payment_failed">
        <source>Payment failed</source>
        <translation>Η πληρωμή απέτυχε</translation>
    </message>
    <message id="payment_history_date">
        <source>DATE</source>
        <translation>ΗΜΕΡΟΜΗΝΙΑ</translation>
    </message>
    <message id="payment_history_total">
        <source>TOTAL</source>
        <translation>ΣΥΝΟΛΟ</translation>
    </message>
    <message id="payment_manually">
        <source>CONFIRM PAYMENT</source>
        <translation>ΕΠΙΒΕΒΑΙΩΣΗ ΠΛΗΡΩΜΗΣ</translation>
    </message>
    <message id="payment_method">
        <source>PAYMENT METHOD</source>
        <translation>ΤΡΟΠΟΣ ΠΛΗΡΩΜΗΣ</translation>
    </message>
    <message id="payment_methods">
        <source>PAYMENT METHODS</source>
        <translation>ΤΡΟΠΟΙ ΠΛΗΡΩΜΗΣ</translation>
    </message>
    <message id="payment_now">
        <source>PAY NOW</source>
        <translation>ΠΛΗΡΩΜΗ ΤΩΡΑ</translation>
    </message>
    <message id="payment_partial_payment">
        <source>PARTIAL PAYMENT</source>
        <translation>ΜΕΡΙΚΗ ΠΛΗΡΩΜΗ</translation>
    </message>
    <message id="payment_partial_payment_amount">
        <source>PARTIAL PAYMENT AMOUNT</source>
        <translation>ΠΟΣΟ ΜΕΡΙΚΗΣ ΠΛΗΡΩΜΗΣ</translation>
    </message>
    <message id="payment_payment">
        <source>PAYMENT</source>
        <translation>ΠΛΗΡΩΜΗ</translation>
    </message>
    <message id="payment_processing">
        <source>Processing payment...</source>
        <translation>Επεξεργασία πληρωμής...</translation>
    </message>
    <message id="payment_select_pos">
        <source>SELECT POS</source>
        <translation>ΕΠΙΛΟΓΗ POS</translation>
    </message>
    <message id="payment_select_terminal">
        <source>Select terminal</source>
        <translation>Επιλογή τερματικού</translation>
    </message>
    <message id="payment_title_amount">
        <source>AMOUNT</source>
        <translation>ΠΟΣΟ</translation>
    </message>
    <message id="payment_title_change">
        <source>CHANGE</source>
        <translation>ΡΕΣΤΑ</translation>
    </message>
    <message id="payment_title_due">
        <source>DUE</source>
        <translation>ΥΠΟΛΟΙΠΟ</translation>
    </message>
    <message id="payment_title_history">
        <source>HISTORY</source>
        <translation>ΙΣΤΟΡΙΚΟ</translation>
    </message>
    <message id="payment_title_paid">
        <source>PAID</source>
        <translation>ΠΛΗΡΩΜΕΝΟ</translation>
    </message>
    <message id="payment_title_tip">
        <source>TIP</source>
        <translation>TIP</translation>
    </message>
    <message id="payment_title_total">
        <source>DUE</source>
        <translation>ΥΠΟΛΟΙΠΟ</translation>
    </message>
    <message id="results_text" numerus="yes">
        <source>Found %n results for </source>
        <translation>
            <numerusform>Βρέθηκε %n αποτέλεσμα για </numerusform>
            <numerusform>Βρέθηκαν %n αποτελέσματα για </numerusform>
        </translation>
    </message>
    <message id="search_customer">
        <source>Customer search</source>
        <translation>Αναζήτηση πελάτη</translation>
    </message>
    <message id="select_invoice_language">
        <source>Select invoice language</source>
        <translation>Επιλογή γλώσσας παραστατικού</translation>
    </message>
    <message id="split_current">
        <source>CURRENT TABLE</source>
        <translation>ΤΡΕΧΟΝ ΤΡΑΠΕΖΙ</translation>
    </message>
    <message id="split_error">
        <source>Use MOVE to transfer all products</source>
        <translation>Χρησιμοποιήστε τη ΜΕΤΑΦΟΡΑ&#13;για να μεταφέρετε όλα τα προϊόντα</translation>
    </message>
    <message id="split_select_table">
        <source>SELECT TABLE</source>
        <translation>ΕΠΙΛΟΓΗ ΤΡΑΠΕΖΙΟΥ</translation>
    </message>
    <message id="split_title">
        <source>SPLIT</source>
        <translation>SPLIT</translation>
    </message>
    <message id="transfer_mark_as_available">
        <source>Mark as available</source>
        <translation>Σήμανση ως διαθέσιμο</translation>
    </message>
    <message id="transfer_title">
        <source>MOVE</source>
        <translation>ΜΕΤΑΦΟΡΑ</translation>
    </message>
    <message id="vat_search">
        <source>VAT search</source>
        <translation>Αναζήτηση Α.Φ.Μ.</translation>
    </message>
</context>
</TS>
